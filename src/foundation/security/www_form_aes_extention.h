#pragma once
// WWWFormAESExtention: web-form fields whose values (and, with AddFieldAESAll, names) travel
// encrypted with AESUtil under the default AES key, so that a server sharing the key can read
// them and nobody on the way can.
//
//   Engine::WebForm form;
//   WWWFormAESExtention::AddFieldAES(form, "uid", userId);
//
// A field that cannot be encrypted (no default key) is not added at all, after AESUtil's "[AES]"
// line: sending it in the clear would defeat the point.

#include <string_view>

#include "engine/web/web_form.h"

namespace TavPlugin::Security {

class WWWFormAESExtention {
 public:
  WWWFormAESExtention() = delete;

  // Adds the field with its value encrypted; false when nothing was added.
  static bool AddFieldAES(Engine::WebForm& form, std::string_view field, std::string_view value);
  // Adds the field with its name and value encrypted; false when nothing was added.
  static bool AddFieldAESAll(Engine::WebForm& form, std::string_view field, std::string_view value);
};

}  // namespace TavPlugin::Security
