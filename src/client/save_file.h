#pragma once
// The save file "SaveData" in the persistent data folder: one JSON object of module key to that
// module's section. Reading never loses what the player had: a file that cannot be read, does
// not parse, has a module section that is no JSON object, or holds bytes that are no UTF-8 (the
// game's writer never makes them) is first moved aside, its bytes as they were, as
// "SaveData.bad" (or "SaveData.bad.2", ".3" ... when older copies already lie there). When even
// that fails, the file stays in place and this run must not save over it (MayOverwrite).

#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/j_object.h"

namespace GameClient::SaveFile {

inline constexpr std::string_view kFileName = "SaveData";
inline constexpr std::string_view kDamagedFileName = "SaveData.bad";

struct Loaded {
  // Never null: "{}" when there is no file or it was unreadable; without the damaged sections;
  // with U+FFFD for bytes that were no UTF-8.
  TavPlugin::Data::Json::JObjectPtr json;
  // The file was damaged; json then lacks or repairs what was wrong.
  bool damaged = false;
  // The name the damaged file was kept under; empty when it could not be moved aside.
  std::string keptAs;

  // False while a damaged file that could not be kept aside still lies in the file's place.
  bool MayOverwrite() const { return !damaged || !keptAs.empty(); }
};

// Reads the file; a missing file is "{}". Sections under moduleKeys that are no object are left
// out of the answer.
Loaded Read(const std::vector<std::string>& moduleKeys);

// Writes the whole object; false (logged by the file store) when it could not be written.
bool Write(const TavPlugin::Data::Json::JObject& save);

}  // namespace GameClient::SaveFile
