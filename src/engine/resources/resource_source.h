#pragma once
// ResourceSource: where engine code that loads game resources by path (atlases) gets them. The
// game's own loaders (a language's folder first, downloaded copies ahead of built-in files) live
// in layers above the engine, so such a layer installs itself here; until one does, loads go
// straight to Resources.
//
//   const TextAsset* index = ResourceSource::Load<TextAsset>("Atlases/UI.atlas");
//
// The source sees no template types: a ResourceKind tells it how to make a resource of the class
// asked for. Main thread.

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/resources/resource.h"
#include "engine/resources/resources.h"

namespace Engine {

// How to load one resource class without naming it.
struct ResourceKind {
  const std::type_info* type;
  // The built-in resource (Resources::Load<T>); null with its log line when there is none.
  Resource* (*builtIn)(std::string_view path);
  // A resource made from a file outside the resources folder (Resources::LoadFileAs<T>).
  std::unique_ptr<Resource> (*fromFile)(std::string_view path, const std::filesystem::path& file);
  bool (*accepts)(const Resource* resource);

  template <typename T>
  static ResourceKind Of() {
    static_assert(std::is_base_of_v<Resource, T>, "ResourceKind takes a Resource class");
    return ResourceKind{
        &typeid(T), [](std::string_view path) -> Resource* { return Resources::Load<T>(path); },
        [](std::string_view path, const std::filesystem::path& file) -> std::unique_ptr<Resource> {
          return Resources::LoadFileAs<T>(path, file);
        },
        [](const Resource* resource) { return dynamic_cast<const T*>(resource) != nullptr; }};
  }
};

class ResourceSource {
 public:
  // Answers a load of kind at path; null when it has none. The resource stays owned by the source.
  using Loader = std::function<Resource*(std::string_view path, const ResourceKind& kind)>;

  // Replaces the installed loader; an empty one goes back to Resources.
  static void Install(Loader loader);
  static bool Installed();

  // Through the installed loader, else Resources::Load<T>.
  template <typename T>
  static T* Load(std::string_view path) {
    if (!Installed()) return Resources::Load<T>(path);
    // The loader was handed T's kind, so whatever it answers is a T; the check guards a wrong loader.
    return dynamic_cast<T*>(LoadKind(path, ResourceKind::Of<T>()));
  }

 private:
  static Resource* LoadKind(std::string_view path, const ResourceKind& kind);
};

}  // namespace Engine
