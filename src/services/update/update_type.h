#pragma once
// What the update check answered ("Type" of its answer).

namespace TavPlugin::Update {

enum class UpdateType {
  NoUpdate = 0,
  MainPak = 1,
  Patch = 2,
};

}  // namespace TavPlugin::Update
