#pragma once
// Turns the contents of a downloaded copy into an asset. Our engine has no asset bundles: a
// downloaded copy is the same file format as the built-in resource it replaces, stored under its
// flat name (download_names.h). What it holds is told by its contents, since the flat name has
// no extension: a JSON object whose first member is "template" is a template, one whose first
// member is "scene" a scene file, anything else a text asset (config tables, text dictionaries,
// encrypted blobs). Textures, sounds and other binary kinds have no downloaded form yet.

#include <memory>
#include <string>
#include <string_view>

#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/resources/resource.h"

namespace TavPlugin::Res {

struct DownloadedAsset {
  std::unique_ptr<Engine::Resource> resource;
  Engine::Handle<Engine::SceneObject> templateObject;  // an object of the current runtime

  bool Empty() const { return !resource && !templateObject; }
};

// The asset of path made from contents; empty (logged) for a template or scene file that does
// not read. A template needs a current runtime to own it.
DownloadedAsset MakeDownloadedAsset(const std::string& path, std::string contents);

}  // namespace TavPlugin::Res
