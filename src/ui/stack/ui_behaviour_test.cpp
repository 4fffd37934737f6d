/*
 * Shows two instances of one page class on a real stack and follows which of them the class-wide
 * Ins names.
 */
#include "ui/stack/ui_behaviour.h"

#include <gtest/gtest.h>

#include "engine/object/component_registry.h"
#include "engine/runtime.h"
#include "ui/stack/ui_stack.h"

namespace {

class ShopPage final : public TavUI::SingleUiBehaviour<ShopPage> {
  ENGINE_COMPONENT(ShopPage)
};

TEST(SingleUiBehaviourTest, InsHoldsTheShownScreenUntilItsOwnClose) {
  Engine::Runtime runtime;
  Engine::SceneObject* root = Engine::SceneObject::Create("Stack", Engine::TransformKind::Rect);
  auto* stack = root->AddComponent<TavUI::UIStack>();
  Engine::SceneObject* page = Engine::SceneObject::CreateTemplate("Shop", Engine::TransformKind::Rect);
  page->AddComponent<ShopPage>();

  EXPECT_EQ(ShopPage::Ins(), nullptr);
  stack->Cover({page}, false, {});
  ShopPage* first = ShopPage::Ins();
  ASSERT_NE(first, nullptr);
  stack->Overlay({page}, {});
  ShopPage* second = ShopPage::Ins();
  ASSERT_NE(second, first);

  // The older screen closing (here by hand) leaves the newer one in place.
  first->OnUIClose();
  EXPECT_EQ(ShopPage::Ins(), second);
  // Closing the newer page empties the slot although the older one is still on the stack: only
  // OnUIShow fills it, and resuming does not.
  stack->Back(true);
  EXPECT_EQ(ShopPage::Ins(), nullptr);
  // This closes the first page a second time, which must leave the empty slot alone.
  stack->Back(true);
  EXPECT_EQ(ShopPage::Ins(), nullptr);
}

}  // namespace
