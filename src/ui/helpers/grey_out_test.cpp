/*
 * Checks greying without rendering, by comparing the materials that graphics hold. One test takes
 * a whole button through disabling and enabling, the other a single image that has a material of
 * its own.
 */
#include "ui/helpers/grey_out.h"

#include <gtest/gtest.h>

#include "engine/object/scene_object.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_material.h"

namespace TavUI {
namespace {

using Engine::SceneObject;

TEST(GreyOutTest, ADisabledButtonGreysEveryImageUnderItAndEnablingRestoresTheDefault) {
  Engine::Runtime runtime;
  SceneObject* button = SceneObject::Create("Btn_Start", Engine::TransformKind::Rect);
  // One image sits on the button's own object and another on a child, so the search has to cover
  // both places.
  Engine::Image* body = button->AddComponent<Engine::Image>();
  auto* control = button->AddComponent<Engine::Button>();
  SceneObject* icon = SceneObject::Create("Icon", Engine::TransformKind::Rect);
  icon->SetParent(button, false);
  Engine::Image* iconImage = icon->AddComponent<Engine::Image>();
  SceneObject* label = SceneObject::Create("Label", Engine::TransformKind::Rect);
  label->SetParent(button, false);
  Engine::Text* text = label->AddComponent<Engine::Text>();

  GreyOut::SetBtnDisableGrey(*control, false);
  EXPECT_FALSE(control->Interactable());
  EXPECT_TRUE(GreyOut::IsGrey(*body));
  EXPECT_TRUE(GreyOut::IsGrey(*iconImage));
  // A Text can be asked as well because IsGrey takes any Graphic, but the button's search collects
  // only Image components.
  EXPECT_FALSE(GreyOut::IsGrey(*text)) << "only images are greyed";
  EXPECT_EQ(body->GetMaterial(), Engine::GreyUiMaterial()) << "one shared material";

  GreyOut::SetBtnDisableGrey(*control, true);
  EXPECT_TRUE(control->Interactable());
  EXPECT_FALSE(GreyOut::IsGrey(*body));
  // Enabling passes a null material, which the image reports as the default one.
  EXPECT_EQ(body->GetMaterial(), Engine::DefaultUiMaterial());
  EXPECT_EQ(iconImage->GetMaterial(), Engine::DefaultUiMaterial());
}

TEST(GreyOutTest, UngreyingTakesTheGivenOriginalMaterial) {
  Engine::Runtime runtime;
  SceneObject* object = SceneObject::Create("Img_Icon", Engine::TransformKind::Rect);
  Engine::Image* image = object->AddComponent<Engine::Image>();
  const auto own = std::make_shared<Engine::UiMaterial>("Own");
  // While greying, the given material is not used or remembered, so the caller keeps it and passes
  // it again to get it back.
  GreyOut::SetGreyMaterail(*image, true, own);
  EXPECT_TRUE(GreyOut::IsGrey(*image));
  GreyOut::SetGreyMaterail(*image, false, own);
  EXPECT_EQ(image->GetMaterial(), own);
  EXPECT_FALSE(GreyOut::IsGrey(*image));
}

}  // namespace
}  // namespace TavUI
