/*
 * Keeps a copy of the module's own section from the loaded save, or null when there is no usable
 * object under its key.
 */
#include "client/saved_section_module.h"

#include "foundation/json/j_object.h"

namespace GameClient {

void SavedSectionModule::Init(const JsonLiteDB& /*db*/, const JObjectPtr& json, std::function<void()> cb) {
  // Cleared first, so a repeated Init cannot keep an earlier section.
  section_ = nullptr;
  if (!key_.empty() && json != nullptr) {
    if (const auto* section = json->Find(key_); section != nullptr && section->IsObject()) {
      section_ = section->AsObject()->Copy();
    }
  }
  cb();
}

}  // namespace GameClient
