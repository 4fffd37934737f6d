/*
 * Builds a patch index from JSON, writes it out and keeps the total download size in step with the
 * entries. SetPatches, which FromJson uses, and Set both end in Total, so the stored sum follows
 * each change.
 */
#include "services/update/patch_index.h"

namespace TavPlugin::Update {

using namespace Data::Json;

PatchIndex PatchIndex::FromJson(const JObject& json, int versionCode) {
  PatchIndex index;
  index.Version = json["Version"]->OptInt(versionCode);
  const JTokenPtr patchVersion = json["PatchVersion"];
  // Asked separately, because a missing level and a stated 0 both read as 0 below.
  index.HasPatchVersion = patchVersion->IsValid();
  index.PatchVersion = patchVersion->OptInt();
  index.PatchInfo = json["Info"]->OptString();
  index.PatchBaseURL = json["URL"]->OptString();
  Entries entries;
  if (const JObjectPtr patches = json["Patches"]->OptObject()) {
    for (const JObjectMember& member : patches->Members())
      entries.emplace_back(member.key, Patch::FromJson(*member.value));
  }
  index.SetPatches(std::move(entries));
  return index;
}

JObjectPtr PatchIndex::ToJson() const {
  auto json = MakeToken<JObject>();
  json->Set("Version", Version);
  json->Set("PatchVersion", PatchVersion);
  json->Set("PatchBaseURL", PatchBaseURL);
  auto patches = MakeToken<JObject>();
  for (const auto& [name, patch] : patches_)
    patches->Set(name, patch.ToJson());
  json->Set("Patches", patches);
  return json;
}

void PatchIndex::SetPatches(Entries patches) {
  patches_ = std::move(patches);
  Total();
}

void PatchIndex::Set(const std::string& name, const Patch& patch) {
  for (auto& [existing, entry] : patches_) {
    if (existing == name) {
      entry = patch;
      Total();
      return;
    }
  }
  patches_.emplace_back(name, patch);
  Total();
}

// The pointer leads into the entry vector, so a later Set or SetPatches can leave it dangling.
const Patch* PatchIndex::Find(const std::string& name) const {
  for (const auto& [existing, entry] : patches_) {
    if (existing == name) return &entry;
  }
  return nullptr;
}

void PatchIndex::Total() {
  totalPatchSize_ = 0;
  for (const auto& [name, patch] : patches_) {
    // With sizes 2 and 3 to download and a deletion of size 1, the total is 5.
    if (!patch.NeedDelete()) totalPatchSize_ += patch.Size;
  }
}

}  // namespace TavPlugin::Update
