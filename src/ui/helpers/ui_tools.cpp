/*
 * Text helpers: one filters characters, the other builds a label from an object's class and an
 * optional method name.
 */
#include "ui/helpers/ui_tools.h"

#include <cctype>

#include "engine/object/component_registry.h"

namespace TavUI {

std::string UiTools::RemoveSpaceInString(std::string_view text) {
  std::string result;
  // The cast matters: std::isspace is undefined for negative values, which bytes of non-ASCII text
  // can be.
  for (const char c : text)
    if (std::isspace(static_cast<unsigned char>(c)) == 0) result += c;
  return result;
}

std::string UiTools::GetFuncName(const Engine::Component* obj, std::string_view method) {
  if (obj == nullptr) return "<null>";
  // Dereferencing makes typeid yield the object's actual class, not Component.
  const Engine::ComponentClass* type = Engine::ComponentRegistry::Global().FindByType(typeid(*obj));
  std::string name = type != nullptr ? type->Name() : typeid(*obj).name();
  // Trimmed before the method is added, so that the joining slash survives.
  if (const std::size_t slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
  if (!method.empty()) name += "/" + std::string(method);
  return name;
}

}  // namespace TavUI
