#pragma once
// The hot update's start: before the client reads any resource, the update manager loads the
// patch index of this build and deletes downloaded copies no such index vouches for.

namespace App {

// The version code in the built-in "ClientConfig", never in a downloaded copy: a copy another
// build left behind would otherwise name its own build and vouch for itself. 0, with a log
// line, when the built-in config cannot be read.
int BuiltInVersionCode();

// UpdateManager::Init with BuiltInVersionCode(); nothing without a runtime.
void StartUpdateManager();

}  // namespace App
