/*
 * Ties scene names to resource files: the loader turns "Menu" into Scenes/Menu, loads it as a
 * SceneFile and builds its roots, while a second callback answers whether such a file exists
 * without building it.
 */
#include "engine/scene/scene_file.h"

#include <string>

#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "engine/templates/template_reader.h"

namespace Engine {

std::vector<SceneObject*> SceneFile::Build() const {
  return TemplateReader(Path()).ReadScene(*roots_);
}

void InstallSceneFileLoader(Runtime& runtime) {
  runtime.SetSceneLoader(
      [](std::string_view name, Scene&) {
        const SceneFile* file =
            Resources::Load<SceneFile>(std::string(kSceneFolder) + "/" + std::string(name));
        // Nothing has been built at this point.
        if (file == nullptr) return false;
        file->Build();
        return true;
      },
      [](std::string_view name) {
        return Resources::Exists(std::string(kSceneFolder) + "/" + std::string(name));
      });
}

}  // namespace Engine
