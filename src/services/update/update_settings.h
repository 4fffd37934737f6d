#pragma once
// The hot update's time-outs. The resource "Settings/Update" holds them:
//   {"CheckTimeOutSeconds": 20, "PatchStallSeconds": 120}
// A missing file or member keeps the default; a value that is no positive number is logged and
// keeps it too, as a zero would mean waiting for ever.

#include <string_view>

namespace TavPlugin::Update {

struct UpdateSettings {
  // The update check's answer must come within this.
  float checkTimeOutSeconds = 20.0f;
  // A patch download ends once no byte has come for this long (it may take longer in all).
  float downloadStallSeconds = 120.0f;

  // From the settings text; defaults where it says nothing usable.
  static UpdateSettings Parse(std::string_view text);
  // From the built-in resource; the defaults without one.
  static UpdateSettings Load();
};

}  // namespace TavPlugin::Update
