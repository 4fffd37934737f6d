// The scene Menu's falling decoration beside a level in play, and the localization page: its
// texts in each language and its back button, on the real client and templates.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/testing/menu_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layer_mask.h"
#include "engine/ui/text.h"
#include "foundation/localization/language_enum.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_dict.h"
#include "foundation/localization/localized_util.h"
#include "screens/menu/demo_manager.h"
#include "screens/menu/localization_board.h"
#include "screens/menu/main_board.h"
#include "screens/menu/mod_menu.h"

namespace App::Testing {
namespace {

using Game::MatchObject;
using Screens::LocalizationBoard;
using TavPlugin::Localization::LanguageEnum;

// Runs the real menu with two things in it: the falling decoration while level 1 is played, and
// the localization page opened in one language after another. The decoration and the level take
// their objects from the same pool, so DemoDrops finds the drops by leaving out what the manager
// lists as the level's. UseLanguage changes the language and the dictionary that the page's texts
// are then read from. Each test has to start the menu before it asks for scene objects or pages.
class MenuDemoPagesTest : public MenuWorld {
 protected:
  ~MenuDemoPagesTest() override {
    // Language and dictionary are shared by the whole process, so they are put back for the tests
    // that follow.
    TavLocalization::LocalizedDict::Ins().UnLoad();
    TavPlugin::Localization::Localization::SetLanguage(LanguageEnum::unkonwn);
  }

  // Searches the root objects only, not their children; the first of that name is taken, and null
  // means none.
  Engine::SceneObject* Root(std::string_view name) {
    for (Engine::SceneObject* root : runtime_.AllRootObjects())
      if (root->Name() == name) return root;
    return nullptr;
  }

  // The objects out of the game manager's pool that are not the level's: the decoration's drops.
  std::vector<MatchObject*> DemoDrops() {
    std::vector<MatchObject*> drops;
    const Engine::SceneObject* pool = Root("Match Pool");
    // No pool yet counts as no drops, so a wait on this list simply goes on.
    if (pool == nullptr) return drops;
    const std::vector<MatchObject*> level = Manager().AllMatchObjects();
    // Of ten children with four resting in the pool and five in the level's list, one is left as a
    // drop. Children without a MatchObject are passed over.
    for (int index = 0; index < pool->ChildCount(); ++index)
      if (MatchObject* object = pool->GetChild(index)->GetComponent<MatchObject>();
          object != nullptr && !object->IsPooled() &&
          std::find(level.begin(), level.end(), object) == level.end())
        drops.push_back(object);
    return drops;
  }

  // The menu's boot reads the dictionaries of the language it picks; so does this.
  static void UseLanguage(LanguageEnum language) {
    // The language is set first, because Load is given only a name and has to take the language
    // from the shared state. UnLoad then clears the previous language's texts before the new ones
    // come in.
    TavPlugin::Localization::Localization::SetLanguage(language);
    TavLocalization::LocalizedDict& dict = TavLocalization::LocalizedDict::Ins();
    dict.UnLoad();
    for (const char* name : {"RuvoText", "ScriptText", "UIPrefabText"})
      dict.Load(name);
  }
};

// The drops fall where the board camera neither draws nor hits them, and a level in play beside
// them is won as ever.
TEST_F(MenuDemoPagesTest, TheDecorationsDropsStayOutOfTheBoardsViewWhileALevelIsWon) {
  // A failed ASSERT inside the helper only leaves the helper; this wrapper ends the test as well.
  ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
  const Engine::SceneObject* demoObject = Root("DemoManager");
  ASSERT_NE(demoObject, nullptr) << "the scene has its decoration";
  const auto* demo = demoObject->GetComponent<Screens::DemoManager>();
  ASSERT_NE(demo, nullptr);
  ASSERT_NE(demo->DemoCamera.Get(), nullptr);
  EXPECT_FALSE(demo->DemoCamera->Enabled()) << "switched off when the scene is made";
  EXPECT_EQ(Engine::Camera::Main(), &BoardCamera());
  EXPECT_NE(&BoardCamera(), demo->DemoCamera.Get());

  ASSERT_TRUE(module_->LoadLevel(1));
  ASSERT_TRUE(WaitPlaying());
  // No move is made until PlayToWin, so this count must hold while drops come and go; a drop that
  // got into the level's list would raise it.
  const std::size_t levelObjects = Manager().AllMatchObjects().size();
  const std::uint32_t drawn = BoardCamera().cullingMask;
  int seen = 0;
  // Two drops through their whole fall.
  for (int drop = 0; drop < 2; ++drop) {
    ASSERT_TRUE(StepUntil([&] { return !DemoDrops().empty(); })) << "the decoration drops";
    MatchObject* falling = DemoDrops().front();
    // The condition doubles as a probe that checks the drop at each look until it is back in the
    // pool. It uses EXPECT because ASSERT returns void and cannot stand in a lambda that returns
    // bool.
    ASSERT_TRUE(StepUntil([&] {
      if (!falling->IsPooled()) {
        ++seen;
        const int layer = falling->GetSceneObject().Layer();
        // A camera draws a layer when that bit of its mask is set: layer 3 is tested with 1 << 3,
        // which is 8.
        EXPECT_EQ(drawn & (1u << layer), 0u) << "layer " << layer << " is drawn on the board";
        const Engine::Vector3 at = BoardCamera().WorldToScreenPoint(falling->GetTransform().Position());
        // Behind the camera, or more than a whole screen beyond an edge. On a screen 400 wide, x =
        // 500 would not do but x = 801 would. The margin leaves room for the object's size, as
        // only its position is projected.
        EXPECT_TRUE(at.z <= 0.0f || at.x < -kScreenWidth || at.x > 2 * kScreenWidth ||
                    at.y < -kScreenHeight || at.y > 2 * kScreenHeight)
            << "in view at " << at.x << ", " << at.y;
      }
      return falling->IsPooled();
    })) << "it goes back to the pool";
    EXPECT_EQ(Manager().AllMatchObjects().size(), levelObjects);
  }
  // Counts the looks at both drops together, so the checks above cannot pass by hardly ever
  // running.
  EXPECT_GT(seen, 60) << "watched through seconds of falling";
  EXPECT_TRUE(PlayToWin(40)) << "level 1 is won beside the decoration";
}

TEST_F(MenuDemoPagesTest, TheLocalizationPageEndsOnItsLastTextInEachLanguage) {
  ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
  Screens::ModMenu* menu = Screens::ModMenu::Ins();
  ASSERT_NE(menu, nullptr);
  // Filled in the order of the loop: 0 is zh, 1 is zht and 2 is en, which the comparisons at the
  // end rely on.
  std::vector<std::string> lasts;
  for (const LanguageEnum language : {LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en}) {
    SCOPED_TRACE(static_cast<int>(language));
    UseLanguage(language);
    const std::vector<std::string> texts = LocalizationBoard::ShowTexts();
    // One fixed line and the six numbered keys.
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0], "当前在线：5 人") << "the fixed line, the same in every language";
    for (int k = 1; k <= 6; ++k) {
      const std::string key = "UI_LOCALIZATIONBOARD_ONUISHOW_" + std::to_string(k);
      // The next comparison alone would also pass if both sides were the bare key, so that case is
      // ruled out first.
      EXPECT_NE(texts[static_cast<std::size_t>(k)], key) << "the dictionary has " << key;
      EXPECT_EQ(texts[static_cast<std::size_t>(k)], TavLocalization::LocalizedUtil::T(key));
    }
    LocalizationBoard::Show();
    runtime_.Step(kFrame);
    LocalizationBoard* page = MenuTop<LocalizationBoard>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->dynamicText.Get(), nullptr);
    EXPECT_EQ(page->dynamicText->GetText(), texts.back()) << "each text replaces the one before";
    lasts.push_back(texts.back());
    // Closed before the next round, so that each language gets a page opened after its
    // dictionaries were read.
    menu->Back(true);
    runtime_.Step(kFrame);
  }
  EXPECT_NE(lasts[0], lasts[2]) << "Chinese and English differ";
  EXPECT_NE(lasts[1], lasts[0]) << "simplified and traditional differ";
}

TEST_F(MenuDemoPagesTest, TheLocalizationPagesBackButtonClosesItOverTheHomePage) {
  ASSERT_NO_FATAL_FAILURE(BootToHomePage());
  Screens::ModMenu* menu = Screens::ModMenu::Ins();
  const std::size_t pages = menu->Pages.size();
  LocalizationBoard::Show();
  ASSERT_TRUE(StepUntil([] { return MenuTop<LocalizationBoard>() != nullptr; }));
  EXPECT_FALSE(HomePageShown()) << "the page covers the home page";
  const Engine::SceneObject* back = MenuTop<LocalizationBoard>()->GetSceneObject().Find("Top/Btn_Back");
  ASSERT_NE(back, nullptr);
  ASSERT_TRUE(TapUiUntil(*back, [] { return MenuTop<LocalizationBoard>() == nullptr; }));
  // Waited for separately, since the home page may come back some frames after the board has left
  // the top.
  EXPECT_TRUE(StepUntil([] { return HomePageShown(); }));
  EXPECT_EQ(menu->Pages.size(), pages);
  EXPECT_NE(MenuTop<Screens::MainBoard>(), nullptr);
}

}  // namespace
}  // namespace App::Testing
