#pragma once
// TemplateReader: builds scene objects from the object descriptions of a template or scene file
// (docs/templates.md): names, activity, layers, tags, placement, children, and components with
// their field values, events and references.
//
// Reading runs in passes: every object and component is made first, then the fields are set,
// so a reference may name any object or component of the same file, before or after it. For a
// template nothing is woken (templates never run callbacks); for a scene the objects are built
// inactive and switched to their own activity last, so Awake sees its fields set.
//
// Problems are logged with the file's path ("[Templates] UI/GameWinDialog: ...") and the piece
// concerned is skipped: an unknown class, an unknown field, a value of the wrong shape, an
// unresolvable reference. Only a description that is not an object at all gives nothing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/component_registry.h"
#include "engine/object/scene_object.h"
#include "foundation/json/j_token.h"

namespace Engine {

class TemplateReader {
 public:
  // sourcePath names the file in log lines.
  explicit TemplateReader(std::string sourcePath,
                          const ComponentRegistry& registry = ComponentRegistry::Global());

  // A template (CreateTemplate: never active, outside every scene) built from one object
  // description; null (logged) when the description is not an object.
  SceneObject* ReadTemplate(const Json::JToken& description);
  // Roots of the active scene from a list of object descriptions; each object's Awake runs
  // after every object of the list is built and has its fields set.
  std::vector<SceneObject*> ReadScene(const Json::JToken& roots);

 private:
  std::string sourcePath_;
  const ComponentRegistry& registry_;
};

}  // namespace Engine
