#pragma once
// Turns a downloaded copy into an asset of the kind asked for. Our engine has no asset bundles:
// a downloaded copy is the same file format as the built-in resource it replaces (a template's
// JSON, a text, a PNG, a WAV or Ogg file, ...), stored under its flat name (download_names.h).
// The flat name has no extension, so the kind comes from the caller: a template for a
// SceneObject, otherwise what the engine's loader for the requested resource class makes of the
// file (Engine::Resources::LoadFileAs).

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/resources/resource.h"
#include "engine/resources/resources.h"

namespace TavPlugin::Res {

struct DownloadedAsset {
  std::unique_ptr<Engine::Resource> resource;
  Engine::Handle<Engine::SceneObject> templateObject;  // an object of the current runtime

  bool Empty() const { return !resource && !templateObject; }
};

// Makes the asset of a resource path from its downloaded file; empty (logged) when the file
// does not read as that kind.
using DownloadedAssetMaker =
    std::function<DownloadedAsset(const std::string& path, const std::filesystem::path& file)>;

// The template of path read from the file; needs a current runtime to own it.
DownloadedAsset MakeDownloadedTemplate(const std::string& path, const std::filesystem::path& file);

// T: SceneObject for a template, or a Resource class.
template <typename T>
DownloadedAsset MakeDownloadedAs(const std::string& path, const std::filesystem::path& file) {
  if constexpr (std::is_same_v<T, Engine::SceneObject>) {
    return MakeDownloadedTemplate(path, file);
  } else {
    return DownloadedAsset{Engine::Resources::LoadFileAs<T>(path, file), {}};
  }
}

}  // namespace TavPlugin::Res
