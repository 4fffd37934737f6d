#pragma once
// The naming rule of bound children: "Btn_Img_Start" binds the field BtnStart as a Button and
// ImgStart as an Image. Every part before the last '_' must be a known prefix; the last part is
// the field name. Authoring tools and the template lint use it; nothing calls it at run time.

#include <string>
#include <utility>
#include <vector>

#include "engine/object/scene_object.h"

namespace TavUI {

class IAutoBindRuleHelper {
 public:
  virtual ~IAutoBindRuleHelper() = default;
  // Appends a field name and a component type name per prefix of target's name; false when the
  // name binds nothing (no '_', quietly) or has an unknown prefix (logged; what was appended
  // before stays).
  virtual bool IsValidBind(const Engine::SceneObject& target, std::vector<std::string>& filedNames,
                           std::vector<std::string>& componentTypeNames) const = 0;
};

class DefaultAutoBindRuleHelper final : public IAutoBindRuleHelper {
 public:
  DefaultAutoBindRuleHelper();

  bool IsValidBind(const Engine::SceneObject& target, std::vector<std::string>& filedNames,
                   std::vector<std::string>& componentTypeNames) const override;

  // Prefix and component type name, in the table's order.
  const std::vector<std::pair<std::string, std::string>>& m_PrefixesDict() const { return prefixes_; }
  // The type name of a prefix; empty for an unknown one.
  std::string TypeOf(const std::string& prefix) const;

 private:
  std::vector<std::pair<std::string, std::string>> prefixes_;
};

}  // namespace TavUI
