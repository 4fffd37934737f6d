/*
 * Turns an object's name into the fields and component types it binds. The constructor fills an
 * ordered prefix table, TypeOf searches it, and IsValidBind splits the name and looks up each
 * prefix. The output vectors are appended to and never cleared, so a caller that wants one name's
 * result passes empty ones.
 */
#include "ui/binding/auto_bind_rule_helper.h"

#include "engine/log.h"

namespace TavUI {

// Prefixes are compared whole and with case, so "Mask" and "Mask2D" cannot shadow each other
// whatever their order.
DefaultAutoBindRuleHelper::DefaultAutoBindRuleHelper()
    : prefixes_{{"Trans", "Transform"},
                {"OldAnim", "Animation"},
                {"NewAnim", "Animator"},
                {"Rect", "RectTransform"},
                {"Canvas", "Canvas"},
                {"Group", "CanvasGroup"},
                {"VGroup", "VerticalLayoutGroup"},
                {"HGroup", "HorizontalLayoutGroup"},
                {"GGroup", "GridLayoutGroup"},
                {"TGroup", "ToggleGroup"},
                {"Btn", "Button"},
                {"Img", "Image"},
                {"RImg", "RawImage"},
                {"$Txt", "Text"},
                {"Txt", "Text"},
                {"Input", "InputField"},
                {"Slider", "Slider"},
                {"Mask", "Mask"},
                {"Mask2D", "RectMask2D"},
                {"Tog", "Toggle"},
                {"Sbar", "Scrollbar"},
                {"SRect", "ScrollRect"},
                {"Drop", "Dropdown"},
                {"Scroller", "Lumo.SimpleScroller"}} {}

std::string DefaultAutoBindRuleHelper::TypeOf(const std::string& prefix) const {
  for (const auto& [known, type] : prefixes_)
    if (known == prefix) return type;
  return {};
}

bool DefaultAutoBindRuleHelper::IsValidBind(const Engine::SceneObject& target,
                                            std::vector<std::string>& filedNames,
                                            std::vector<std::string>& componentTypeNames) const {
  const std::string& name = target.Name();
  std::vector<std::string> parts;
  // The last piece is pushed before the loop ends, so a trailing '_' yields an empty field: "Btn_"
  // splits into "Btn" and "" and binds a field named just "Btn".
  for (std::size_t start = 0;;) {
    const std::size_t cut = name.find('_', start);
    parts.push_back(name.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
    if (cut == std::string::npos) break;
    start = cut + 1;
  }
  if (parts.size() < 2) return false;
  const std::string& field = parts.back();
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    const std::string type = TypeOf(parts[i]);
    // An empty type is TypeOf's answer for an unknown prefix; a doubled '_' lands here too, since
    // its empty part is no table key.
    if (type.empty()) {
      Engine::Log::Error(name + "的命名中" + parts[i] + "不存在对应的组件类型，绑定失败");
      return false;
    }
    filedNames.push_back(parts[i] + field);
    componentTypeNames.push_back(type);
  }
  return true;
}

}  // namespace TavUI
