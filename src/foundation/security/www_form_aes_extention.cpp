/*
 * Encrypts a field's value, or its name and value, with AESUtil's default key and adds the result
 * to a web form. Encryption is finished before the form is touched, so a failure leaves the form
 * as it was.
 */
#include "foundation/security/www_form_aes_extention.h"

#include <optional>
#include <string>
#include <utility>

#include "foundation/security/aes_util.h"

namespace TavPlugin::Security {

bool WWWFormAESExtention::AddFieldAES(Engine::WebForm& form, std::string_view field, std::string_view value) {
  std::optional<std::string> cipher = AESUtil::DefaultEncrypt(value);
  if (!cipher) return false;
  form.AddField(std::string(field), std::move(*cipher));
  return true;
}

bool WWWFormAESExtention::AddFieldAESAll(Engine::WebForm& form, std::string_view field,
                                         std::string_view value) {
  std::optional<std::string> name = AESUtil::DefaultEncrypt(field);
  // When the name fails, the value is not tried, and one test covers both.
  std::optional<std::string> cipher = name ? AESUtil::DefaultEncrypt(value) : std::nullopt;
  if (!cipher) return false;
  form.AddField(std::move(*name), std::move(*cipher));
  return true;
}

}  // namespace TavPlugin::Security
