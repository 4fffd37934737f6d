#pragma once
// The save file "SaveData" in the persistent data folder: one JSON object of module key to that
// module's section. Reading never loses what the player had: a file that does not parse, or a
// module section that is no JSON object, is first kept as "SaveData.bad" (or "SaveData.bad.2",
// ".3" ... when an older copy already lies there).

#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/j_object.h"

namespace GameClient::SaveFile {

inline constexpr std::string_view kFileName = "SaveData";
inline constexpr std::string_view kDamagedFileName = "SaveData.bad";

struct Loaded {
  // Never null: "{}" when there is no file, or when it was damaged.
  TavPlugin::Data::Json::JObjectPtr json;
  // Something was kept aside; json then lacks it.
  bool damaged = false;
};

// Reads the file; a missing file is "{}". Sections under moduleKeys that are no object are left
// out of the answer.
Loaded Read(const std::vector<std::string>& moduleKeys);

// Writes the whole object; false (logged by the file store) when it could not be written.
bool Write(const TavPlugin::Data::Json::JObject& save);

}  // namespace GameClient::SaveFile
