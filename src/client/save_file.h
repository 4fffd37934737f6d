#pragma once
// The save file "SaveData" in the persistent data folder: one JSON object of module key to that
// module's section. Reading never loses what the player had: a file that cannot be read, does
// not parse, has a module section that is no JSON object, or holds bytes that are no UTF-8 (the
// game's writer never makes them) is first moved aside, its bytes as they were, as
// "SaveData.bad" (or "SaveData.bad.2", ".3" ... when older copies already lie there). When even
// that fails, the file stays in place and this run must not save over it (MayOverwrite).

#include <functional>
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

// Keeps the file's bytes as they are now under the next free damaged name, the file staying in
// place, for a reader that will leave part of it out of the next write. The name it got, or empty
// (logged) when there is no file or the copy failed.
std::string KeepCopy(std::string_view why);

// Writes the whole object; false (logged by the file store) when it could not be written.
bool Write(const TavPlugin::Data::Json::JObject& save);

// For tests that count writes or stop a process between two steps: called around every Write,
// before it with the object and after it with the answer. Empty members are skipped; an empty
// watch removes the last one.
struct WriteWatch {
  std::function<void(const TavPlugin::Data::Json::JObject& save)> before;
  std::function<void(bool written)> after;
};
void SetWriteWatch(WriteWatch watch);

}  // namespace GameClient::SaveFile
