#pragma once
// The local patch index on disk: its JSON text DES-encrypted with the default key and written
// as Base64 (des_util.h).

#include <filesystem>
#include <optional>
#include <string>

#include "services/update/patch_index.h"

namespace TavPlugin::Update {

// The index in the file; nothing, with a log line, when the file cannot be read, does not
// decrypt or parse, or names a patch that is no patch name (patch_commit.h): such an index
// cannot be trusted with the folder's files.
std::optional<PatchIndex> ReadPatchIndexFile(const std::filesystem::path& path, int versionCode);

// The file's text for the index; nothing, with a log line, without a usable key.
std::optional<std::string> EncodePatchIndex(const PatchIndex& index);

}  // namespace TavPlugin::Update
