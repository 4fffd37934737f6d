#pragma once
// Resources: the game's built-in data files by resource path, the path below the resources
// folder without the extension ("UI/GameWinDialog" is UI/GameWinDialog.json).
//
//   const TextAsset* data = Resources::Load<TextAsset>("Data");
//   SceneObject* dialog = Resources::Load<SceneObject>("UI/GameWinDialog");  // a template
//   Resources::LoadAsync<SceneObject>("UI/Coin", [](SceneObject* coin) { ... });
//
// What a file is follows from its extension: .txt and .bytes are text assets; a .json file is a
// template when its first member is "template", a scene file when it is "scene", otherwise a text
// asset (docs/templates.md). Other kinds (textures, audio clips, meshes) come from loaders
// registered by type and extension.
//
// - Loaded resources are cached by file: a second load answers the same object. Resources owns
//   them until UnloadAll (or a change of the folder); templates are objects of the runtime that
//   was current when they were loaded, and a template whose runtime is gone is loaded afresh.
// - Paths are checked first (engine/resources/resource_path.h): absolute paths and ".." are refused.
// - Lookup ignores letter case when no file is spelled exactly so (engine/resources/resource_index.h).
// - A missing path, a refused path, a broken file or a file of another type than asked for give
//   null and a log line ("[Resources] 'Data' is a TextAsset, not a SceneObject template").
// The folder is Application::ResourcesFolder() (GAME_RESOURCES_DIR, or the setter). Main thread.

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/resources/resource.h"

namespace Engine {

// What a loader is handed: the resource path and the file that holds it.
struct ResourceFile {
  std::string_view path;
  const std::filesystem::path& file;
};
// Makes the resource from the file; null (after logging why) when the file is unusable.
using ResourceLoader = std::function<std::unique_ptr<Resource>(const ResourceFile& file)>;

// The contents of a streaming asset, or why it could not be read.
struct StreamingAsset {
  std::string bytes;
  std::string error;  // empty when the file was read
  bool Ok() const { return error.empty(); }
};

class Resources {
 public:
  // The resource of type T at path (T: SceneObject for templates, or a Resource class); null
  // with a log line when there is none of that type.
  template <typename T>
  static T* Load(std::string_view path);
  // Answers done(resource or null) exactly once, in a later frame of the current runtime (in
  // the routines step). Without a runtime done gets null at once, with an error line. A runtime
  // destroyed before that frame drops the call. A null done is allowed.
  template <typename T>
  static void LoadAsync(std::string_view path, std::function<void(T*)> done);
  // Whether a file answers the path (any type), without loading it or logging: for callers that
  // try one path before another.
  static bool Exists(std::string_view path);

  // Files with these extensions (".png", ...) load through loader as T. A later registration of
  // an extension replaces the earlier one; ".json", ".txt" and ".bytes" are built in.
  template <typename T>
  static void RegisterLoader(std::initializer_list<std::string_view> extensions,
                             std::function<std::unique_ptr<T>(const ResourceFile& file)> loader);

  // A file below resources/StreamingAssets by its path with extension ("language.txt"), read as
  // it is; the error tells a refused path, a missing file or a failed read.
  static StreamingAsset ReadStreamingAsset(std::string_view path);

  // A resource of type T for path made from a file outside the resources folder (a downloaded
  // copy, whose name says nothing of its kind), read as T's kind: a text asset, a scene file, or
  // what the loader registered for T makes; Resource itself gives a scene file for a scene's
  // contents and a text asset otherwise. Null with a log line when no loader makes a T or the
  // file does not read as one. Not cached: the caller owns it.
  template <typename T>
  static std::unique_ptr<T> LoadFileAs(std::string_view path, const std::filesystem::path& file);

  static std::filesystem::path Folder();
  // Drops every cached resource and destroys the cached templates; reads the folder again on
  // the next load. Pointers handed out before are invalid afterwards.
  static void UnloadAll();

 private:
  // The type asked for and how to recognise it.
  struct Wanted {
    std::type_index type;
    std::string name;
    bool (*accepts)(const Resource*);
  };
  static SceneObject* LoadTemplate(std::string_view path);
  static Resource* LoadResource(std::string_view path, const Wanted& wanted);
  static std::unique_ptr<Resource> LoadFile(std::string_view path, const std::filesystem::path& file,
                                            const Wanted& wanted);
  static void AddLoader(std::initializer_list<std::string_view> extensions, std::type_index type,
                        std::string typeName, ResourceLoader loader);
  // Schedules call for the next frame of the current runtime; false (logged) without one.
  static bool Later(std::function<void()> call);
  static std::string ShortTypeName(const std::type_info& type);

  template <typename T>
  static Wanted WantedOf() {
    return Wanted{std::type_index(typeid(T)), ShortTypeName(typeid(T)),
                  [](const Resource* resource) { return dynamic_cast<const T*>(resource) != nullptr; }};
  }
};

template <typename T>
T* Resources::Load(std::string_view path) {
  if constexpr (std::is_same_v<T, SceneObject>) {
    return LoadTemplate(path);
  } else {
    static_assert(std::is_base_of_v<Resource, T>, "Resources::Load takes SceneObject or a Resource class");
    return static_cast<T*>(LoadResource(path, WantedOf<T>()));
  }
}

template <typename T>
void Resources::LoadAsync(std::string_view path, std::function<void(T*)> done) {
  std::function<void()> answer = [path = std::string(path), done] {
    T* loaded = Load<T>(path);
    if (done) done(loaded);
  };
  if (!Later(std::move(answer)) && done) done(nullptr);
}

template <typename T>
std::unique_ptr<T> Resources::LoadFileAs(std::string_view path, const std::filesystem::path& file) {
  static_assert(std::is_base_of_v<Resource, T>, "Resources::LoadFileAs takes a Resource class");
  // LoadFile has checked the type.
  return std::unique_ptr<T>(static_cast<T*>(LoadFile(path, file, WantedOf<T>()).release()));
}

template <typename T>
void Resources::RegisterLoader(std::initializer_list<std::string_view> extensions,
                               std::function<std::unique_ptr<T>(const ResourceFile& file)> loader) {
  static_assert(std::is_base_of_v<Resource, T>, "RegisterLoader takes a Resource class");
  AddLoader(extensions, std::type_index(typeid(T)), ShortTypeName(typeid(T)),
            [loader = std::move(loader)](const ResourceFile& file) -> std::unique_ptr<Resource> {
              return loader(file);
            });
}

}  // namespace Engine
