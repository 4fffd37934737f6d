#pragma once
// Where the cipher families' key material comes from. Keys are never part of the code and never
// logged; a key asset is found, in this order:
//   1. material set with SetDefaultKeys (tests and tools);
//   2. for the two default assets, environment variables holding the key and iv texts:
//      GAME_AES_KEY and GAME_AES_IV for "AESKey", GAME_DES_KEY and GAME_DES_IV for "DESKey";
//   3. the file Keys/<asset name>.txt in the resources folder.
// The file is UTF-8 text of two lines, "key=<key text>" and "iv=<iv text>"; everything after the
// "=" up to the line's end counts, blanks included. Blank lines and lines starting with "#" are
// skipped. Files are read once and kept; setting the folder or clearing the keys forgets them.
//
// Thread-safe.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace TavPlugin::Security {

struct KeyMaterial {
  std::string key;
  std::string iv;

  bool operator==(const KeyMaterial&) const = default;
};

class CipherKeys {
 public:
  // The key asset's material, or empty after an error line when no source holds it, the file
  // cannot be read or does not parse, or only one of a pair of environment variables is set.
  static std::optional<KeyMaterial> Load(std::string_view assetName);

  // The resources folder: the one set here, else the environment variable GAME_RESOURCES_DIR,
  // else none. Setting an empty path goes back to the environment variable.
  static void SetResourcesDir(std::filesystem::path dir);
  static std::filesystem::path ResourcesDir();

  // Takes precedence over the environment and the files until ClearDefaultKeys.
  static void SetDefaultKeys(std::string_view assetName, KeyMaterial keys);
  // Forgets what SetDefaultKeys set and every file read so far.
  static void ClearDefaultKeys();

  // Reads the file form above; empty when it does not parse, with the reason (a line number,
  // never a value) in *error when given.
  static std::optional<KeyMaterial> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace TavPlugin::Security
