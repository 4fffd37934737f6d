// The screens driven by a keyboard alone: with focus navigation on, the arrows and OK reach the
// home page's buttons, the level list's cells, a dialog over it and the board's props, on the
// real client and templates.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/testing/menu_world.h"
#include "app/testing/screens_world.h"
#include "client/bag_item_info.h"
#include "client/bag_module.h"
#include "client/client_ui.h"
#include "engine/input/key_code.h"
#include "engine/object/scene_object.h"
#include "engine/time/time.h"
#include "foundation/localization/language_enum.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_dict.h"
#include "screens/board/board_host.h"
#include "screens/board/board_links.h"
#include "screens/board/game_board.h"
#include "screens/board/in_level_dialogs.h"
#include "screens/menu/level_board.h"
#include "screens/menu/main_board.h"
#include "screens/menu/menu_services.h"
#include "screens/menu/mod_menu.h"
#include "screens/menu/setting_dialog.h"
#include "ui/focus/focus_input_listener.h"
#include "ui/focus/focus_item.h"
#include "ui/focus/focus_lumo_item.h"
#include "ui/focus/focus_manager.h"

namespace App::Testing {
namespace {

using Engine::KeyCode;
using TavPlugin::Focus::FocusManager;

class FocusScreens : public MenuWorld {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
    Screens::ScreenLinks::Links links;
    // The home page's own sign-in dialog would take the focus first; it has its own test.
    links.showDailySign = [] {};
    links.showGameBoard = [] {};
    links.banner = [](bool) {};
    Screens::ScreenLinks::SetLinks(std::move(links));
    FocusManager::Ins().SetEnable(true);
  }
  void TearDown() override {
    FocusManager::Ins().SetEnable(false);
    Screens::ScreenLinks::SetLinks({});
    Screens::SetBoardHost({});
    Engine::Time::SetTimeScale(1.0f);
  }

  static FocusManager& Focus() { return FocusManager::Ins(); }
  static const Engine::SceneObject* Focused() {
    const TavPlugin::Focus::FocusItem* item = Focus().CurrentFocusItem();
    return item != nullptr ? &item->GetSceneObject() : nullptr;
  }
  static std::string FocusedName() {
    const Engine::SceneObject* object = Focused();
    return object != nullptr ? object->Name() : "(nothing)";
  }
  // The item index of the focused grid cell, or -1.
  static int FocusedCell() {
    const Engine::SceneObject* object = Focused();
    const auto* cell = object != nullptr ? object->GetComponent<TavPlugin::Focus::FocusLumoItem>() : nullptr;
    return cell != nullptr ? cell->index : -1;
  }

  // Presses and releases a key, then waits until the focus is where it should have gone.
  bool Key(KeyCode key, const std::function<bool()>& arrived) {
    script_.KeyPress(key);
    return StepUntil(arrived, 2.0f);
  }
  static KeyCode Arrow(const std::string& name) {
    if (name == "Up") return KeyCode::UpArrow;
    if (name == "Down") return KeyCode::DownArrow;
    return name == "Left" ? KeyCode::LeftArrow : KeyCode::RightArrow;
  }
  bool Move(KeyCode key, const std::string& name) {
    return Key(key, [&] { return FocusedName() == name; });
  }
  bool MoveToCell(KeyCode key, int index) {
    return Key(key, [&] { return FocusedCell() == index; });
  }
  // OK at once, then the wait for what it should bring: right after an arrow it must act on the
  // control the arrow moved to.
  bool Ok(const std::function<bool()>& done) { return Key(KeyCode::Return, done); }
  // An OK that follows another with no arrow between is dropped as a bounce until the bounce time
  // has passed: waits for that.
  bool BounceTimePassed() {
    using TavPlugin::Focus::FocusInputListener;
    return StepUntil(
        [] { return FocusInputListener::Ins()->DelayTime() >= FocusInputListener::PointerDownDelay(); });
  }
};

// From the home page's start button to the level list, through its cells to its settings
// button, one switch of the settings dialog, and Back twice to the home page again, where the
// focus comes back to the button that left it.
TEST_F(FocusScreens, TheArrowsAndOkReachTheHomePageTheLevelListAndADialog) {
  Screens::MainBoard::Show();
  ASSERT_TRUE(StepUntil([&] { return Screens::MainBoard::Ins() != nullptr; }));
  ASSERT_TRUE(StepUntil([&] { return FocusedName() == "Btn_StartGame"; }, 2.0f)) << FocusedName();

  // Round the page's buttons, ending on the level list's badge.
  const char* const route[][2] = {{"Up", "Btn_Setting"}, {"Down", "Btn_Level"}, {"Down", "Btn_Skin"},
                                  {"Left", "Btn_Turn"},  {"Up", "Btn_Sign"},    {"Right", "Btn_Level"}};
  for (const auto& [key, name] : route)
    ASSERT_TRUE(Move(Arrow(key), name)) << key << " reached " << FocusedName();
  ASSERT_TRUE(Ok([&] { return MenuTop<Screens::LevelBoard>() != nullptr; }));

  // The list's first cell takes the focus; the arrows walk the grid, four to a line.
  ASSERT_TRUE(StepUntil([&] { return FocusedCell() == 0; }, 2.0f)) << FocusedName();
  ASSERT_TRUE(MoveToCell(KeyCode::RightArrow, 1)) << FocusedName();
  ASSERT_TRUE(MoveToCell(KeyCode::DownArrow, 5)) << FocusedName();
  ASSERT_TRUE(MoveToCell(KeyCode::UpArrow, 1)) << FocusedName();
  ASSERT_TRUE(Move(KeyCode::UpArrow, "Btn_Back")) << FocusedName();
  ASSERT_TRUE(Move(KeyCode::RightArrow, "Btn_Setting")) << FocusedName();
  ASSERT_TRUE(Ok([&] { return MenuTop<Screens::SettingDialog>() != nullptr; }));

  Screens::SettingDialog* settings = MenuTop<Screens::SettingDialog>();
  ASSERT_TRUE(StepUntil([&] { return FocusedName() == "Btn_Music"; }, 2.0f)) << FocusedName();
  ASSERT_TRUE(Move(KeyCode::RightArrow, "Btn_SFX")) << FocusedName();
  const Engine::SceneObject& sfxOff = settings->ImgSFXOff->GetSceneObject();
  const bool wasOff = sfxOff.ActiveSelf();
  ASSERT_TRUE(Ok([&] { return sfxOff.ActiveSelf() != wasOff; })) << "OK switches the sound effects";

  ASSERT_TRUE(Key(KeyCode::Escape, [&] { return MenuTop<Screens::SettingDialog>() == nullptr; }));
  EXPECT_NE(MenuTop<Screens::LevelBoard>(), nullptr) << "one Back closes one dialog";
  ASSERT_TRUE(StepUntil([&] { return FocusedName() == "Btn_Setting"; }, 2.0f))
      << "the list's remembered item: " << FocusedName();
  ASSERT_TRUE(Key(KeyCode::Escape, [&] { return MenuTop<Screens::LevelBoard>() == nullptr; }));
  EXPECT_TRUE(StepUntil([&] { return FocusedName() == "Btn_Level"; }, 2.0f))
      << "the page's remembered item: " << FocusedName();
}

// The wallpaper panel waits below the screen until its badge opens it: only then do the arrows
// reach its cells, and Back puts it away again.
TEST_F(FocusScreens, TheWallpaperPanelTakesTheFocusOnlyWhileOpen) {
  Screens::MainBoard::Show();
  ASSERT_TRUE(StepUntil([&] { return Screens::MainBoard::Ins() != nullptr; }));
  ASSERT_TRUE(StepUntil([&] { return FocusedName() == "Btn_StartGame"; }, 2.0f)) << FocusedName();
  EXPECT_FALSE(Key(KeyCode::DownArrow, [&] { return FocusedName() != "Btn_StartGame"; }))
      << "nothing on screen below the start button, yet it went to " << FocusedName();

  ASSERT_TRUE(Move(KeyCode::UpArrow, "Btn_Setting")) << FocusedName();
  ASSERT_TRUE(Move(KeyCode::DownArrow, "Btn_Level")) << FocusedName();
  ASSERT_TRUE(Move(KeyCode::DownArrow, "Btn_Skin")) << FocusedName();
  const Engine::SceneObject& back = Screens::MainBoard::Ins()->BtnWallPaperBack->GetSceneObject();
  ASSERT_TRUE(Ok([&] { return back.ActiveSelf(); })) << "OK opens the panel";
  ASSERT_TRUE(Key(KeyCode::DownArrow, [&] { return FocusedCell() >= 0; })) << FocusedName();
  ASSERT_TRUE(Key(KeyCode::Escape, [&] { return !back.ActiveSelf(); })) << "Back closes the panel";
  EXPECT_TRUE(StepUntil([&] { return FocusedName() == "Btn_Skin"; }, 2.0f))
      << "the focus goes back to the badge, not " << FocusedName();
}

// The board page's controls: the arrows reach each prop and OK uses it; a locked one only says
// when it unlocks. The board's objects still take a pointer.
class FocusBoard : public FocusScreens {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(FocusScreens::SetUp());
    // The lock's toast names its level only in a loaded language.
    TavPlugin::Localization::Localization::Init(TavPlugin::Localization::LanguageEnum::en);
    for (const char* name : {"RuvoText", "ScriptText", "UIPrefabText"})
      TavLocalization::LocalizedDict::Ins().Load(name);
    Screens::BoardHost host;
    host.showVideo = [](std::function<void()>) {};
    host.showBanner = [] {};
    host.hideBanner = [] {};
    host.review = [] {};
    Screens::SetBoardHost(std::move(host));
    Screens::LinkBoardScreens(*module_);
    GameClient::ClientUi::Links ui = GameClient::ClientUi::GetLinks();
    ui.openCoinDialog = [] {};
    ui.tip = [this](const std::string& text) { tips_.push_back(text); };
    GameClient::ClientUi::SetLinks(std::move(ui));
  }

  // The level on the board page; a guide over it owns the focus, and OK on its one button closes it.
  void StartLevel(int level) {
    module_->SetUnlockedLevel(level);
    ASSERT_TRUE(module_->LoadLevel(level));
    Screens::GameBoard::Show();
    ASSERT_NE(Screens::GameBoard::Ins(), nullptr);
    ASSERT_TRUE(WaitPlaying());
    while (MenuTop<Screens::GuideDialog>() != nullptr) {
      ASSERT_TRUE(StepUntil([&] { return FocusedName() == "Btn_Close"; }, 2.0f)) << FocusedName();
      ASSERT_TRUE(BounceTimePassed());
      ASSERT_TRUE(Ok([&] { return MenuTop<Screens::GuideDialog>() == nullptr; }));
    }
    ASSERT_TRUE(StepUntil([&] { return Focused() != nullptr; }, 2.0f));
  }
  void TearDown() override {
    TavLocalization::LocalizedDict::Ins().UnLoad();
    FocusScreens::TearDown();
  }
  static int Props(GameClient::ItemType type) { return Screens::BagAmount(type); }
  void SetProps(GameClient::ItemType type, int amount) {
    client_->Bag()->AcquireItemInfo(type)->SetAmount(amount);
    Screens::GameBoard::Ins()->RefreshPropState();
  }

  std::vector<std::string> tips_;
};

TEST_F(FocusBoard, OkOnAFocusedPropUsesIt) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(5));
  SetProps(GameClient::ItemType::PropRevoke, 2);
  auto visible = VisibleByKind();
  ASSERT_FALSE(visible.empty());
  ASSERT_TRUE(TapAndLand(*visible.begin()->second.front())) << "something on the table to put back";

  ASSERT_EQ(FocusedName(), "Btn_Pause");
  const char* const route[][2] = {{"Right", "Btn_Bank"},   {"Down", "Btn_RePos"}, {"Left", "Btn_Revert"},
                                  {"Left", "Btn_AutoDis"}, {"Up", "Btn_Pause"},   {"Down", "Btn_AutoDis"},
                                  {"Right", "Btn_Revert"}};
  for (const auto& [key, name] : route)
    ASSERT_TRUE(Move(Arrow(key), name)) << key << " reached " << FocusedName();
  ASSERT_TRUE(Ok([&] { return Props(GameClient::ItemType::PropRevoke) == 1; }));
  EXPECT_EQ(Screens::GameBoard::Ins()->PropAt(Screens::GameBoard::Revert).count->GetText(), "1");
  EXPECT_TRUE(StepUntil([&] { return Manager().TableMatchObjects().empty(); })) << "the object went back";
}

// The gift waits off the right of the screen until it flies in to its place under the bank: the
// arrows must not take the focus off the screen to it, only to where it landed.
TEST_F(FocusBoard, TheGiftTakesTheFocusOnlyOnceItHasFlownIn) {
  client_->Config().game_rev_gift = 20;
  ASSERT_NO_FATAL_FAILURE(StartLevel(4));
  ASSERT_TRUE(Screens::GameBoard::Ins()->IsGiftFlying);
  ASSERT_TRUE(Move(KeyCode::RightArrow, "Btn_Bank")) << FocusedName();
  EXPECT_FALSE(Key(KeyCode::RightArrow, [&] { return FocusedName() != "Btn_Bank"; }))
      << "nothing on screen right of the bank, yet it went to " << FocusedName();
  ASSERT_TRUE(Screens::GameBoard::Ins()->IsGiftFlying) << "the gift came in before the check";
  ASSERT_TRUE(StepUntil([&] { return !Screens::GameBoard::Ins()->IsGiftFlying; }));
  EXPECT_TRUE(Move(KeyCode::DownArrow, "Btn_Icon")) << FocusedName();
}

// A pointer meets a locked prop's lock; OK on the focused prop under it must answer the same.
TEST_F(FocusBoard, OkOnALockedPropOnlySaysWhenItUnlocks) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(2));
  SetProps(GameClient::ItemType::PropMagic, 2);
  ASSERT_TRUE(
      Screens::GameBoard::Ins()->PropAt(Screens::GameBoard::AutoDis).lockMask->GetSceneObject().ActiveSelf());
  ASSERT_TRUE(Move(KeyCode::DownArrow, "Btn_AutoDis")) << FocusedName();
  ASSERT_TRUE(Ok([&] { return !tips_.empty(); }));
  EXPECT_NE(tips_.back().find('3'), std::string::npos) << tips_.back();
  EXPECT_EQ(Props(GameClient::ItemType::PropMagic), 2) << "nothing used";
  EXPECT_EQ(MenuTop<Screens::BuyPropDialog>(), nullptr);
}

}  // namespace
}  // namespace App::Testing
