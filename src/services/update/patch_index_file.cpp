/*
 * Converts between the encrypted text of the local index file and a PatchIndex. Reading decrypts,
 * parses and then checks the patch names, and the first failure is logged and returns nothing.
 * EncodePatchIndex produces just the text; storing it is the caller's part.
 */
#include "services/update/patch_index_file.h"

#include "engine/log.h"
#include "engine/platform/platform_file.h"
#include "foundation/resources/patch_commit.h"
#include "foundation/security/des_util.h"

namespace TavPlugin::Update {

using namespace Data::Json;

std::optional<PatchIndex> ReadPatchIndexFile(const std::filesystem::path& path, int versionCode) {
  const std::optional<std::string> text = Engine::ReadWholeFile(path, "[UpdateManager]");
  if (!text) {
    Engine::Log::Error("[UpdateManager] The patch index {} cannot be read", path.string());
    return std::nullopt;
  }
  const std::optional<std::string> json = Security::DESUtil::DefaultDecrypt(*text);
  // A failed decryption and text that is no JSON object both end as null, so one check covers
  // them.
  const JObjectPtr object = json ? JObject::OptParse(*json, nullptr) : nullptr;
  if (object == nullptr) {
    Engine::Log::Error("[UpdateManager] The patch index {} does not decrypt to a JSON object", path.string());
    return std::nullopt;
  }
  PatchIndex index = PatchIndex::FromJson(*object, versionCode);
  for (const auto& [name, patch] : index.Patches()) {
    // One bad name refuses the whole index, not just its own entry.
    if (!Res::IsPatchName(name)) {
      Engine::Log::Error("[UpdateManager] The patch index {} names the unsafe file '{}'", path.string(),
                         name);
      return std::nullopt;
    }
  }
  return index;
}

std::optional<std::string> EncodePatchIndex(const PatchIndex& index) {
  std::optional<std::string> text = Security::DESUtil::DefaultEncrypt(index.ToJson()->ToString());
  if (!text) Engine::Log::Error("[UpdateManager] The patch index cannot be encrypted");
  return text;
}

}  // namespace TavPlugin::Update
