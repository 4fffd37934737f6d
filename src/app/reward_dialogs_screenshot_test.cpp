// The sign-in and lucky wheel dialogs as the window shows them, in Chinese and in English, and
// the desktop's advert overlay; drawn on a virtual display. The pictures go to render-output/
// (and to SCREENS_PNG_DIR): daily-sign-<lang>.png, lucky-turn-<lang>.png,
// lucky-turn-upgrade-<lang>.png and desktop-advert.png.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/desktop_advert_overlay.h"
#include "app/testing/screen_shot_world.h"
#include "client/daily_sign_module.h"
#include "client/lucky_turn_module.h"
#include "engine/object/rect_transform.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/util/s_utility.h"
#include "screens/menu/mod_menu.h"
#include "screens/rewards/daily_sign_dialog.h"
#include "screens/rewards/lucky_turn_dialog.h"
#include "screens/rewards/lucky_turn_upgrade_dialog.h"
#include "screens/rewards/reward_links.h"

namespace App::Testing {
namespace {

using Screens::Rewards::DailySignDialog;
using Screens::Rewards::LuckyTurnDialog;
using Screens::Rewards::LuckyTurnUpgradeDialog;

// Start boots the game with reward links under the test's control. A test then sets the module's
// state, opens a dialog, steps until it has settled, and reads single pixels of the drawn picture.
// Colours are checked with loose bounds, so smoothing and shading do not matter but a wrong or
// missing sprite does.
class RewardDialogsShotTest : public ScreenShotWorld {
 protected:
  // Noon UTC on 2024-03-09. A fixed time keeps the sign-in day the same on every run.
  RewardDialogsShotTest() : clock_(1709985600000), scopedClock_(clock_) {}
  // The links are global and one of them captures this fixture, so they are put back before its
  // members are destroyed.
  ~RewardDialogsShotTest() override { Screens::Rewards::SetLinks(Screens::Rewards::DefaultRewardLinks()); }

  void Start() {
    ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
    ASSERT_NE(Screens::ModMenu::Ins(), nullptr);
    Screens::Rewards::RewardLinks links;
    // Keeps the callback and does not call it, so a video stays unfinished and no reward arrives
    // on its own while a picture is taken.
    links.playVideo = [this](std::function<void()> onFinish) { video_ = std::move(onFinish); };
    // Any draw gives 0, so nothing in the pictures depends on chance.
    links.random = [](int) { return 0; };
    Screens::Rewards::SetLinks(std::move(links));
  }
  void CloseAll() {
    // Both levels are tested before back() is used, since calling it on an empty container is
    // undefined. Pages opened over one another are closed from the top down.
    while (!Screens::ModMenu::Ins()->Pages.empty() && !Screens::ModMenu::Ins()->Pages.back().empty())
      Screens::ModMenu::Ins()->Back(true);
    runtime_.Step(kFrame);
  }

  // The pixel under the centre of a widget (the image's rows run from the top).
  static const std::uint8_t* PixelAt(const Engine::RgbaImage& image, const Engine::Component& widget,
                                     Engine::Vector2 offset = {0, 0}) {
    // Corners 0 and 2 are diagonal, so their mean is the centre, even for a widget that is
    // rotated.
    const auto corners = widget.GetSceneObject().GetRectTransform()->GetWorldCorners();
    const int x = static_cast<int>((corners[0].x + corners[2].x) * 0.5f + offset.x);
    const int y = static_cast<int>((corners[0].y + corners[2].y) * 0.5f + offset.y);
    // Screen y counts up from the bottom and image rows count down from the top: y = 0 is row
    // height - 1. A positive y offset therefore moves up in the picture.
    return image.At(x, image.height - 1 - y);
  }
  // Whether the widget's whole rect lies on the screen.
  static bool OnScreen(const Engine::Component& widget) {
    const auto corners = widget.GetSceneObject().GetRectTransform()->GetWorldCorners();
    return corners[0].x >= 0 && corners[0].y >= 0 && corners[2].x <= kScreenWidth &&
           corners[2].y <= kScreenHeight;
  }
  // Every character of the text is drawn: nothing was cut for want of room.
  static void ExpectWhole(const Engine::Text* text) {
    ASSERT_NE(text, nullptr);
    int characters = 0;
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx and are not counted, so
    // a Chinese character of three bytes counts once. Spaces are left out because they draw no
    // glyph.
    for (const unsigned char byte : text->GetText())
      if ((byte & 0xC0U) != 0x80U && byte != ' ') ++characters;
    EXPECT_EQ(text->VisibleGlyphCount(), characters) << "'" << text->GetText() << "'";
  }

  Engine::FakeClock clock_;
  Engine::ScopedClockSource scopedClock_;
  std::function<void()> video_;
};

TEST_F(RewardDialogsShotTest, TheSignInDialogShowsTheDaysSignedAndTodayInBothLanguages) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // One client serves all languages, so each round sets the module's state again and closes its
  // pages at the end.
  for (const ShotLanguage& language : ShotLanguages()) {
    SCOPED_TRACE(language.suffix);
    UseLanguage(language.language);
    // Two days are signed and the last was 86400 seconds, one day, ago. Cells 0 and 1 are
    // therefore signed, cell 2 is today and cell 6 is still to come, which is how the cells are
    // picked below.
    client_->Sign()->DayNum = 2;
    client_->Sign()->LastSignTime = SUtility::Stamp_NowDateTime() - 86400;
    ASSERT_NE(DailySignDialog::Show(), nullptr);
    // Lets the dialog's opening animations run out; the sign button is checked below at its full
    // size.
    StepSeconds(4.0f);
    DailySignDialog* dialog = DailySignDialog::Ins();
    ASSERT_NE(dialog, nullptr);
    const Engine::RgbaImage image = Draw();
    ASSERT_TRUE(Save(std::string("daily-sign-") + language.suffix + ".png", image));

    const Screens::Rewards::SignItem& today = *dialog->SignItems[2].Get();
    const Screens::Rewards::SignItem& signedDay = *dialog->SignItems[0].Get();
    const Screens::Rewards::SignItem& later = *dialog->SignItems[6].Get();
    // Offsets are screen pixels: 2436 canvas units are 960 of them.
    const std::uint8_t* todayEdge = PixelAt(image, today, {-32, 15});
    EXPECT_GT(todayEdge[0], 200) << "today's cell is yellow";
    EXPECT_GT(todayEdge[1], 160);
    EXPECT_LT(todayEdge[2], 120);
    const std::uint8_t* tick = PixelAt(image, *signedDay.imgTick.Get(), {0, 15});
    // Compares channels with each other and not with fixed values, so the tick may be any clear
    // green.
    EXPECT_GT(tick[1], tick[0] + 40) << "a signed day's tick is green";
    const std::uint8_t* cream = PixelAt(image, later, {-30, 15});
    EXPECT_GT(cream[0], 220) << "a later day's cell is cream";
    EXPECT_GT(cream[2], 170);
    // 45 screen pixels are about 114 canvas units (45 * 2436 / 960). The sample only hits the
    // button if it has grown to at least that half width.
    const std::uint8_t* sign = PixelAt(image, *dialog->BtnSignBtn, {-45, 0});
    EXPECT_GT(sign[2], sign[0] + 60) << "the sign button is blue and grown";
    const std::uint8_t* ads = PixelAt(image, *dialog->BtnAdsBtn, {70, 0});
    EXPECT_GT(ads[1], ads[0] + 40) << "the doubling button is green";
    for (const Engine::Component* part : {static_cast<const Engine::Component*>(dialog->BtnSignBtn),
                                          static_cast<const Engine::Component*>(dialog->BtnAdsBtn)})
      EXPECT_TRUE(OnScreen(*part));
    // Text length differs between the languages, so a label that fits in one may be cut in the
    // other; each is checked in both.
    ExpectWhole(dialog->TxtTip);
    ExpectWhole(dialog->TxtAdsBtn);
    for (const auto& cell : dialog->SignItems) {
      ExpectWhole(cell->txtDayNum.Get());
      ExpectWhole(cell->txtCount.Get());
    }
    CloseAll();
  }
}

TEST_F(RewardDialogsShotTest, TheWheelShowsItsSectorsLampsAndButtonsInBothLanguages) {
  ASSERT_NO_FATAL_FAILURE(Start());
  for (const ShotLanguage& language : ShotLanguages()) {
    SCOPED_TRACE(language.suffix);
    UseLanguage(language.language);
    client_->LuckyTurn()->TodayTurnTimes = 2;
    // The factor behind three texts below: "x1.5" on the wheel, and "1.5" going to "2" in the
    // upgrade dialog.
    client_->LuckyTurn()->UpgradeTimes = 1.5f;
    ASSERT_NE(LuckyTurnDialog::Show(), nullptr);
    StepSeconds(1.0f);
    LuckyTurnDialog* dialog = LuckyTurnDialog::Ins();
    ASSERT_NE(dialog, nullptr);
    const Engine::RgbaImage image = Draw();
    ASSERT_TRUE(Save(std::string("lucky-turn-") + language.suffix + ".png", image));

    // Offsets are screen pixels: 2436 canvas units are 960 of them.
    const Engine::Image& disc = *dialog->goCircle->GetComponent<Engine::Image>();
    // The samples lie on a circle of 112 pixels around the disc's centre, with the pointer at the
    // top. Sectors are 60 degrees apart, counted clockwise.
    const std::uint8_t* underPointer = PixelAt(image, disc, {0, 112});
    EXPECT_GT(underPointer[0], 200) << "sector 0's orange wedge is under the pointer";
    EXPECT_LT(underPointer[2], 120);
    // Sector 1 is 60 degrees clockwise from the top: 112 * sin 60 = 97 to the right and 112 * cos
    // 60 = 56 up.
    const std::uint8_t* clockwise = PixelAt(image, disc, {97, 56});
    EXPECT_GT(clockwise[0], 200) << "sector 1's yellow wedge follows it clockwise";
    EXPECT_GT(clockwise[1], 160);
    EXPECT_LT(clockwise[2], 120);
    // Sector 3 is at 3 * 60 = 180 degrees, straight below the centre.
    const std::uint8_t* below = PixelAt(image, disc, {0, -112});
    EXPECT_GT(below[2], 180) << "sector 3's blue wedge is opposite";
    // Turned by sector 1's angle, the wheel brings that sector under the pointer.
    dialog->goCircle->GetTransform().SetLocalEulerAngles({0, 0, 60});
    // A positive z angle turns the disc counter-clockwise, which cancels the sector's clockwise
    // place. Were the sign wrong, sector 5 would stand under the pointer, and a spin would stop on
    // a prize other than the one granted.
    const Engine::RgbaImage turned = Draw();
    const std::uint8_t* nowUnder = PixelAt(turned, disc, {0, 112});
    EXPECT_GT(nowUnder[1], 160) << "sector 1's yellow is under the pointer";
    EXPECT_LT(nowUnder[2], 120);
    // The name has no language suffix, so a later language's picture replaces the earlier one.
    ASSERT_TRUE(Engine::WritePng("render-output/lucky-turn-turned.png", turned));
    // Turned back so that the upgrade dialog is drawn over an unturned wheel. The button check
    // below still reads the first picture.
    dialog->goCircle->GetTransform().SetLocalEulerAngles({0, 0, 0});
    EXPECT_GT(PixelAt(image, *dialog->BtnAdsButton, {80, 0})[1], 150) << "the spin button is green";
    EXPECT_TRUE(OnScreen(*dialog->BtnUpgradeButton));
    EXPECT_TRUE(OnScreen(*dialog->BtnClose));
    EXPECT_EQ(dialog->TxtTimes->GetText(), "x1.5");
    for (const Engine::Text* text :
         {dialog->TxtFreeTimes, dialog->TxtADText, dialog->TxtUpgradeText, dialog->TxtCoinText})
      ExpectWhole(text);
    for (const auto& cell : dialog->TurnItems)
      ExpectWhole(cell->txtCount.Get());

    ASSERT_NE(LuckyTurnUpgradeDialog::Show(), nullptr);
    StepSeconds(0.5f);
    // The upgrade dialog opens above the wheel, so it is found as the newest item of the top page.
    // Any other page on top would give null here.
    const auto* upgrade = Screens::ModMenu::Ins()
                              ->Pages.back()
                              .back()
                              ->items.back()
                              .Instance->GetComponent<LuckyTurnUpgradeDialog>();
    ASSERT_NE(upgrade, nullptr);
    const Engine::RgbaImage upgradeImage = Draw();
    ASSERT_TRUE(Save(std::string("lucky-turn-upgrade-") + language.suffix + ".png", upgradeImage));
    EXPECT_EQ(upgrade->TxtBefore->GetText(), "1.5");
    EXPECT_EQ(upgrade->TxtAfter->GetText(), "2");
    EXPECT_EQ(upgrade->TxtCostText->GetText(), "x150");
    EXPECT_GT(PixelAt(upgradeImage, *upgrade->BtnOKButton, {-75, 0})[1], 150) << "the OK button is green";
    for (const Engine::Text* text : {upgrade->TxtBefore, upgrade->TxtAfter, upgrade->TxtCostText})
      ExpectWhole(text);
    // Closes the upgrade dialog and the wheel beneath it.
    CloseAll();
  }
}

TEST_F(RewardDialogsShotTest, TheDesktopAdvertCoversTheGameWithItsCountdown) {
  ASSERT_NO_FATAL_FAILURE(Start());
  DesktopAdvertOverlay overlay;
  // Drawn before the overlay opens, as the reference for the dimming check.
  const Engine::RgbaImage before = Draw();
  bool answered = false;
  overlay.ShowVideo([&answered](bool) { answered = true; });
  overlay.SetBanner(true);
  // A little over one second, so the countdown has changed once and is well clear of the next
  // change when it is read as "2".
  StepSeconds(1.2f);
  ASSERT_NE(overlay.Video(), nullptr);
  const Engine::RgbaImage image = Draw();
  ASSERT_TRUE(Save("desktop-advert.png", image));
  // A point near the left edge, away from the advert's own widgets. The three channels together
  // must stay under 120 of a possible 765.
  const std::uint8_t* corner = image.At(20, 200);
  EXPECT_LT(corner[0] + corner[1] + corner[2], 120) << "the game is dimmed";
  // Darkness alone could come from a dark background, so the same point must also differ clearly
  // from the picture without the advert.
  EXPECT_GT(ColourDistance(before.At(20, 200), corner), 30);
  EXPECT_EQ(overlay.Video()->countdown->GetText(), "2");
  EXPECT_GT(PixelAt(image, *overlay.Video()->cancel.Get(), {-55, 0})[2], 150) << "Cancel is a blue button";
  // Cancelling has to answer the caller as well; otherwise a game that waits for its video would
  // wait for ever. The callback writes to a local variable, so the video is ended before the test
  // returns.
  overlay.Video()->Cancel();
  overlay.SetBanner(false);
  runtime_.Step(kFrame);
  EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace App::Testing
