#pragma once
// A set of patches with the level it brings the app to: the server's answer to an update check,
// or the local index of what lies in the download folder.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/json/json.h"
#include "services/update/patch.h"

namespace TavPlugin::Update {

class PatchIndex {
 public:
  using Entries = std::vector<std::pair<std::string, Patch>>;

  // The new empty index: no build, level 0, no patches.
  PatchIndex() = default;

  // From the server's "P" or the local file: "Version" (default: versionCode), "PatchVersion"
  // (default 0), "Info", "URL" and "Patches" (each empty when missing).
  static PatchIndex FromJson(const Data::Json::JObject& json, int versionCode);
  // {"Version", "PatchVersion", "PatchBaseURL", "Patches"}: the local file's form. It is read
  // back through "URL" and "Info", so a local index has neither; nothing needs them from it.
  Data::Json::JObjectPtr ToJson() const;

  int Version = -1;
  int PatchVersion = 0;
  // Whether the JSON it came from stated "PatchVersion" (a repair answer may leave it out).
  bool HasPatchVersion = false;
  // "{0}" stands for the patch's name, "{1}" for its version.
  std::string PatchBaseURL;
  std::string PatchInfo;

  // In the order the JSON listed them.
  const Entries& Patches() const { return patches_; }
  void SetPatches(Entries patches);
  // Adds the patch, or replaces the entry of that name in its place.
  void Set(const std::string& name, const Patch& patch);
  const Patch* Find(const std::string& name) const;
  // The sizes of the patches that are downloaded (not deleted).
  float TotalPatchSize() const { return totalPatchSize_; }

 private:
  void Total();

  Entries patches_;
  float totalPatchSize_ = 0;
};

}  // namespace TavPlugin::Update
