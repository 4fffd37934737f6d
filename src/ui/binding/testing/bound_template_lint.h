#pragma once
// For tests: checks every template below <resources>/UI/ the way an author's tool would. Each
// component a ComponentAutoBindTool lists must exist, sit on an object whose name passes the
// default naming rule, and be of a class one of the name's prefixes stands for. The answer lists
// the problems, one line each; empty when all templates bind cleanly (or there are none yet).

#include <algorithm>
#include <filesystem>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/object/component_registry.h"
#include "engine/object/scene_object.h"
#include "engine/resources/resources.h"
#include "ui/binding/auto_bind_rule_helper.h"
#include "ui/binding/component_auto_bind_tool.h"

namespace TavUI::Testing {

// The class name a prefix's type stands for ("Lumo.SimpleScroller" is our SimpleScroller).
inline std::string ClassOfType(const std::string& type) {
  const std::size_t dot = type.rfind('.');
  return dot == std::string::npos ? type : type.substr(dot + 1);
}

inline std::vector<std::string> LintBoundTemplates(const std::filesystem::path& resourcesRoot) {
  std::vector<std::string> problems;
  const std::filesystem::path folder = resourcesRoot / "UI";
  if (!std::filesystem::is_directory(folder)) return problems;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  const DefaultAutoBindRuleHelper rule;
  for (const std::filesystem::path& file : files) {
    std::filesystem::path relative = std::filesystem::relative(file, resourcesRoot);
    relative.replace_extension();
    const std::string path = relative.generic_string();
    const Engine::SceneObject* root = Engine::Resources::Load<Engine::SceneObject>(path);
    if (root == nullptr) {
      problems.push_back(path + ": does not load");
      continue;
    }
    for (const ComponentAutoBindTool* tool : root->GetComponentsInChildren<ComponentAutoBindTool>(true)) {
      for (std::size_t i = 0; i < tool->m_BindComs.size(); ++i) {
        const std::string where = path + ": entry " + std::to_string(i);
        const Engine::Component* bound = tool->m_BindComs[i].Get();
        if (bound == nullptr) {
          problems.push_back(where + " names no component");
          continue;
        }
        const Engine::SceneObject& object = bound->GetSceneObject();
        std::vector<std::string> fields;
        std::vector<std::string> types;
        if (!rule.IsValidBind(object, fields, types)) {
          problems.push_back(where + ": '" + object.Name() + "' is no bound name");
          continue;
        }
        const Engine::ComponentClass* kind = Engine::ComponentRegistry::Global().FindByType(typeid(*bound));
        const std::string className = kind != nullptr ? kind->Name() : typeid(*bound).name();
        const bool matches = std::any_of(types.begin(), types.end(),
                                         [&](const std::string& t) { return ClassOfType(t) == className; });
        if (!matches)
          problems.push_back(where + ": '" + object.Name() + "' binds a " + className +
                             ", not its prefix's class");
      }
    }
  }
  return problems;
}

}  // namespace TavUI::Testing
