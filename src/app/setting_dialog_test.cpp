// The settings dialog on the real client and templates, driven by taps.

#include "screens/menu/setting_dialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/testing/menu_world.h"
#include "app/testing/screens_world.h"
#include "client/client.h"
#include "client/defines.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"
#include "engine/platform/preferences.h"
#include "foundation/storage/player_prefs_aes.h"
#include "screens/menu/coin.h"
#include "screens/menu/mod_menu.h"
#include "screens/services/redeem_code_dialog.h"
#include "ui/audio/audio_manager.h"

namespace App::Testing {
namespace {

using Screens::SettingDialog;
using Stat = ScriptedMenuServices::Stat;

// Tests open the dialog with Show(), tap its real buttons through the scripted input, and then
// step frames until the effect can be seen.
class SettingDialogTest : public MenuWorld {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartMenuAndClient()); }

  static SettingDialog* OpenDialog() { return OnTop<SettingDialog>(); }
  SettingDialog* Show() {
    SettingDialog::Show();
    runtime_.Step(kFrame);
    return OpenDialog();
  }
  void Close() {
    Screens::ModMenu::Ins()->Back(true);
    runtime_.Step(kFrame);
  }

  // False when the button is gone or has no point on the screen. True means only that the tap was
  // handed to the script; callers step frames to see what it does.
  bool Tap(const Engine::Handle<Engine::Button>& button) {
    Engine::Button* target = button.Get();
    if (target == nullptr) return false;
    const std::optional<Engine::Vector2> point = UiPoint(target->GetSceneObject());
    if (!point) return false;
    script_.Tap(*point);
    return true;
  }
  // Looks at the top page only, so a dialog covered by another page is not found. The emptiness
  // checks come first because back() on an empty container is undefined.
  template <typename T>
  static T* OnTop() {
    Screens::ModMenu* menu = Screens::ModMenu::Ins();
    if (menu == nullptr || menu->Pages.empty() || menu->Pages.back().empty()) return nullptr;
    for (const TavUI::UIItem& item : menu->Pages.back().back()->items)
      if (Engine::SceneObject* instance = item.Instance.Get())
        if (auto* found = instance->GetComponent<T>()) return found;
    return nullptr;
  }
  // The lower and upper edges of a laid-out rect, in world units.
  static float Bottom(const Engine::SceneObject& object) {
    return object.GetRectTransform()->GetWorldCorners()[0].y;
  }
  static float Top(const Engine::SceneObject& object) {
    return object.GetRectTransform()->GetWorldCorners()[2].y;
  }
  // Reads the mark's own active flag, not its parents'; a missing mark counts as not shown.
  static bool Shown(const Engine::Handle<Engine::Image>& mark) {
    return mark.Get() != nullptr && mark->GetSceneObject().ActiveSelf();
  }

  ScriptedMenuServices services_;
};

TEST_F(SettingDialogTest, AVolumeSwitchTurnsOnlyExactlyOneOff) {
  struct Case {
    float stored;
    bool markOnShow;
    float afterTap;
  };
  // The off mark belongs to 0 only, and a tap goes to 0 only from exactly 1. At 0.5 no mark is
  // shown, yet the tap raises the volume to 1 instead of muting it.
  const std::vector<Case> cases = {{1.0f, false, 0.0f}, {0.0f, true, 1.0f}, {0.5f, false, 1.0f}};
  for (const bool music : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(music ? "music " : "effects ") + std::to_string(c.stored));
      AudioPlayer* player =
          music ? AudioManager::Ins()->MusicPlayer.Get() : AudioManager::Ins()->SfxPlayer.Get();
      ASSERT_NE(player, nullptr);
      player->SetVol(c.stored);
      SettingDialog* dialog = Show();
      ASSERT_NE(dialog, nullptr);
      const auto& mark = music ? dialog->ImgMusicOff : dialog->ImgSFXOff;
      EXPECT_EQ(Shown(mark), c.markOnShow);
      ASSERT_TRUE(Tap(music ? dialog->BtnMusic : dialog->BtnSFX));
      // Every case ends on a volume other than the stored one, so a change is enough to end the
      // wait.
      ASSERT_TRUE(StepUntil([&] { return player->Vol() != c.stored; }));
      EXPECT_EQ(player->Vol(), c.afterTap);
      EXPECT_EQ(Shown(mark), c.afterTap == 0.0f);
      Close();
    }
  }
}

TEST_F(SettingDialogTest, VibrationOffIsKeptAcrossARestartOfTheGame) {
  SettingDialog* dialog = Show();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(Shown(dialog->ImgVibrationOff)) << "vibration starts on";
  ASSERT_TRUE(Tap(dialog->BtnVibration));
  ASSERT_TRUE(StepUntil([&] { return Shown(dialog->ImgVibrationOff); }));
  // The fallback passed is the opposite of the expected value, so a setting that was never stored
  // fails here. The last check of the test does the same with false.
  EXPECT_FALSE(TavPlugin::PlayerPrefsAES::GetBool(GameClient::Defines::SettingVibration, true));
  Close();

  // The store is written to disk and read back as a new process would.
  Engine::Preferences::Default().Save();
  Engine::Preferences::Default().Load(SaveFolder());
  dialog = Show();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Shown(dialog->ImgVibrationOff));
  ASSERT_TRUE(Tap(dialog->BtnVibration));
  ASSERT_TRUE(StepUntil([&] { return !Shown(dialog->ImgVibrationOff); }));
  EXPECT_TRUE(TavPlugin::PlayerPrefsAES::GetBool(GameClient::Defines::SettingVibration, false));
}

// The panel closes up around a hidden redeem button: the space under the lowest button is the
// same with it and without it, and a shown one sits inside the panel, clear of the switches.
TEST_F(SettingDialogTest, TheRedeemButtonShowsOnlyWhereTheConfigAllowsIt) {
  std::vector<float> margins;
  for (const bool support : {false, true}) {
    SCOPED_TRACE(support);
    client_->Config().SupportCDKey = support;
    SettingDialog* dialog = Show();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->BtnRedeemCode.Get(), nullptr);
    EXPECT_EQ(dialog->BtnRedeemCode->GetSceneObject().ActiveInHierarchy(), support);
    const Engine::SceneObject* panel = dialog->GetSceneObject().Find("Content");
    ASSERT_NE(panel, nullptr);
    const float switchesBottom = Bottom(dialog->BtnMusic->GetSceneObject());
    // The margin runs from the lowest visible button down to the panel's lower edge. With the
    // button's edge at 140 and the panel's at 100 it is 40.
    const float lowest = support ? Bottom(dialog->BtnRedeemCode->GetSceneObject()) : switchesBottom;
    margins.push_back(lowest - Bottom(*panel));
    if (support) {
      // World y grows upwards, so a top edge below the switches' bottom edge means the button lies
      // clear under them.
      EXPECT_LT(Top(dialog->BtnRedeemCode->GetSceneObject()), switchesBottom) << "the redeem button overlaps";
      EXPECT_GT(margins.back(), 0.0f) << "the redeem button hangs out of the panel";
      ASSERT_TRUE(Tap(dialog->BtnRedeemCode));
      EXPECT_TRUE(StepUntil([&] { return OnTop<Screens::RedeemCodeDialog>() != nullptr; }));
      // This takes off the redeem dialog; the Close() after the branch takes off the settings
      // dialog under it.
      Close();
    }
    Close();
  }
  EXPECT_NEAR(margins[0], margins[1], 1.0f) << "a gap is left where the hidden button was";
}

TEST_F(SettingDialogTest, AFinishedVideoGivesAHundredCoinsAndACancelledOneNothing) {
  SettingDialog* dialog = Show();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->TxtCoinText->GetText(), "+100");
  // Both outcomes run on the same open dialog, the finished one first, so the second pass starts
  // with 100 more coins.
  for (const auto& [outcome, gained] :
       {std::pair{VideoOutcome::Finished, 100}, std::pair{VideoOutcome::Cancelled, 0}}) {
    SCOPED_TRACE(gained);
    services_.videos.push_back(outcome);
    // The earlier pass is kept out of this one: the events are emptied, and coins and requests are
    // compared as differences.
    services_.stats.clear();
    const int before = Screens::CurrentCoins();
    const int asked = services_.videosAsked;
    ASSERT_TRUE(Tap(dialog->BtnReward));
    ASSERT_TRUE(StepUntil([&] { return services_.videosAsked == asked + 1; }));
    // No frame is stepped after the wait, so the coins and events must already be in place in the
    // frame that counts the request.
    EXPECT_EQ(Screens::CurrentCoins(), before + gained);
    // The events are compared in order: the general one comes before the coin one, and the finish
    // pair follows only when coins were gained.
    std::vector<Stat> expected = {
        {"Ad_Reward_Any_Click", {{"scenes", "addCoin"}, {"local", "SettingDialog"}}},
        {"Ad_Reward_GetCoin_Click", {{"local", "SettingDialog"}}}};
    if (gained > 0) {
      expected.push_back({"Ad_Reward_Any_Finish", {{"scenes", "addCoin"}, {"local", "SettingDialog"}}});
      expected.push_back({"Ad_Reward_GetCoin_Finish", {{"local", "SettingDialog"}}});
    }
    EXPECT_EQ(services_.stats, expected);
  }
  ASSERT_TRUE(Tap(dialog->BtnClose));
  EXPECT_TRUE(StepUntil([&] { return OpenDialog() == nullptr; }));
}

}  // namespace
}  // namespace App::Testing
