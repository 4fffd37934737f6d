// Pictures of the board page and each of its dialogs, in Chinese and in English, as a player sees
// them over a dropped level: docs/screens/ is made from these (SCREENS_PNG_DIR). Sample pixels
// check that each dialog's panel and buttons are drawn where the layout puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/testing/screen_shot_world.h"
#include "client/bag_module.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"
#include "engine/time/time.h"
#include "screens/board/board_host.h"
#include "screens/board/board_links.h"
#include "screens/board/game_board.h"
#include "screens/board/in_level_dialogs.h"
#include "screens/board/level_end_dialogs.h"
#include "screens/menu/mod_menu.h"

namespace App::Testing {
namespace {

using Screens::GameBoard;

class BoardScreensShotTest : public ScreenShotWorld {
 protected:
  // A pixel of a button's face: a little in from its left edge, halfway up, clear of its label
  // (rows of the picture from the top).
  static const std::uint8_t* PixelAt(const Engine::RgbaImage& image, const Engine::SceneObject& object) {
    const std::array<Engine::Vector3, 4> corners = object.GetRectTransform()->GetWorldCorners();
    const int x = static_cast<int>(corners[0].x + (corners[2].x - corners[0].x) * 0.05f);
    const int y = image.height - 1 - static_cast<int>((corners[0].y + corners[2].y) * 0.5f);
    return &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
  }
  // Whether the object lies wholly on the screen.
  static bool OnScreen(const Engine::SceneObject& object) {
    const std::array<Engine::Vector3, 4> corners = object.GetRectTransform()->GetWorldCorners();
    return corners[0].x >= 0.0f && corners[0].y >= 0.0f && corners[2].x <= kScreenWidth &&
           corners[2].y <= kScreenHeight;
  }
  Engine::SceneObject* TopDialog() const {
    TavUI::UIMod* stack = Screens::ModMenu::Ins();
    return stack->Pages.back().back()->items.back().Instance.Get();
  }
};

TEST_F(BoardScreensShotTest, TheBoardPageAndEachDialogInBothLanguages) {
  ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
  TavUI::UIMod* stack = Screens::ModMenu::Ins();
  ASSERT_NE(stack, nullptr);
  stack->Cover(
      TavUI::UIStack::Templates{Engine::SceneObject::CreateTemplate("Home", Engine::TransformKind::Rect)},
      false, {});
  Screens::SetBoardHost({});
  Screens::LinkBoardScreens(*module_);
  UseLanguage(ShotLanguages().front().language);
  module_->SetUnlockedLevel(5);
  module_->SetAddBankMoneyNum(640);
  client_->Bag()->AddCoin(250, false);
  client_->Bag()->AddItem(GameClient::ItemType::PropMagic, 2);
  ASSERT_TRUE(module_->LoadLevel(5));
  GameBoard::Show();
  ASSERT_TRUE(WaitPlaying());
  // Level 5 is where the undo prop unlocks: its guide comes first.
  ASSERT_TRUE(StepUntil([&] { return TopDialog()->GetComponent<Screens::GuideDialog>() != nullptr; }));
  stack->Back(true);

  struct Shot {
    const char* name;
    std::function<void()> open;
    // Parts whose centre must show the art of a button, not the dimmer or the board.
    std::vector<const char*> buttons;
  };
  const std::vector<Shot> shots = {
      {"guide", [] { Screens::GuideDialog::Show(Screens::GuideType::Magic); }, {"Content/Btn_Close"}},
      // The shuffle prop is still locked on level 5: its count badge reads over the lock mask.
      {"board", [] {}, {"Bottom/RePosSlot/Btn_RePos/Badge"}},
      {"pause",
       [] { Screens::PauseDialog::Show(); },
       {"Content/Btn_Back", "Content/Btn_Home", "Content/Btn_Restart"}},
      {"buy-prop",
       [] { Screens::BuyPropDialog::Show(GameClient::ItemType::PropRevoke); },
       {"Content/OK", "Content/Video"}},
      {"piggy-bank", [] { Screens::PiggyBankDialog::Show(); }, {"Content/Watch"}},
      {"win", [] { Screens::GameWinDialog::Show(); }, {"Content/Btn_NextLevel", "Content/Btn_Home"}},
      {"praise", [] { Screens::PraiseDialog::Show(); }, {"Content/OK"}},
      {"revival", [] { Screens::GameFailedProDialog::Show(); }, {"Content/ExtraBtn", "Content/ReplayBtn"}},
      {"lose", [] { Screens::GameLoseDialog::Show(); }, {"Content/Btn_Restart", "Content/Btn_Home"}},
  };
  for (const ShotLanguage& language : ShotLanguages()) {
    UseLanguage(language.language);
    // The page's texts are read from the dictionaries when it is made: a fresh page per language.
    stack->BackTo(stack->Pages.front().front().get(), true);
    GameBoard::Show();
    ASSERT_NE(GameBoard::Ins(), nullptr);
    for (const Shot& shot : shots) {
      SCOPED_TRACE(std::string(shot.name) + "-" + language.suffix);
      shot.open();
      // Dialogs drop in on unscaled time.
      StepSeconds(1.0f);
      const Engine::RgbaImage image = Draw();
      ASSERT_TRUE(Save(std::string("board-") + shot.name + "-" + language.suffix + ".png", image));
      Engine::SceneObject* dialog =
          std::string(shot.name) == "board" ? &GameBoard::Ins()->GetSceneObject() : TopDialog();
      for (const char* path : shot.buttons) {
        const Engine::SceneObject* button = dialog->Find(path);
        ASSERT_NE(button, nullptr) << path;
        EXPECT_TRUE(OnScreen(*button)) << path;
        const std::uint8_t* pixel = PixelAt(image, *button);
        // The dimmer leaves everything dark; a button's face is bright.
        EXPECT_GT(std::max({pixel[0], pixel[1], pixel[2]}), 170) << path;
      }
      if (std::string(shot.name) != "board") stack->Back(true);
    }
  }
  Engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace App::Testing
