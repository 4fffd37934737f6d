#pragma once
// Scene files: resources/Scenes/<name>.json holding {"scene": [ ...root objects... ]} in the
// template format (docs/templates.md). Objects of one file may reference each other, across
// roots too. InstallSceneFileLoader makes Runtime::LoadScene("Menu") build Scenes/Menu.json.

#include <string_view>
#include <vector>

#include "engine/object/scene_object.h"
#include "engine/resources/resource.h"
#include "foundation/json/j_token.h"

namespace Engine {

class Runtime;

// The folder of the scene files below the resources folder.
inline constexpr std::string_view kSceneFolder = "Scenes";

// A loaded scene file: its root descriptions, built anew each time the scene loads.
class SceneFile final : public Resource {
 public:
  explicit SceneFile(TavPlugin::Data::Json::JTokenPtr roots) : roots_(std::move(roots)) {}

  const TavPlugin::Data::Json::JToken& Roots() const { return *roots_; }
  // The roots as live objects of the current runtime's active scene; each Awake runs after the
  // whole file is built.
  std::vector<SceneObject*> Build() const;

 private:
  TavPlugin::Data::Json::JTokenPtr roots_;
};

// Sets the runtime's scene loader to build the scene file of the name. The runtime must be the
// current one when scenes load (it always is inside its own frames).
void InstallSceneFileLoader(Runtime& runtime);

}  // namespace Engine
