// The menu scene's UI as the game starts it: the client's toasts and waiting indicator reach the
// scene's tip stack, which sorts above the pages, and the screen fit lays the root out.
#include <gtest/gtest.h>

#include <string>

#include "app/testing/menu_world.h"
#include "client/client_ui.h"
#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/scene/sorting_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/screen/black.h"
#include "ui/screen/screen_fit.h"
#include "ui/tip/common_tip.h"
#include "ui/tip/mod_tip.h"
#include "ui/tip/ui_tip_components.h"
#include "ui/tip/wait_tip.h"

namespace App::Testing {
namespace {

using MenuUi = MenuWorld;

// The scene's UI classes used to be unknown to the game, so the menu came up without its UI.
TEST_F(MenuUi, TheMenuSceneLoadsEveryObjectAndFieldItNames) {
  // Must exist before the scene loads, as it has to catch what is logged during loading.
  Engine::LogCapture log;
  runtime_.LoadScene("Menu");
  runtime_.Step(kFrame);
  std::string problems;
  // Gathered into one string, so a failure prints all the template messages together.
  for (const Engine::LogLine& line : log.Lines())
    if (line.text.find("[Templates]") != std::string::npos) problems += line.text + "\n";
  EXPECT_EQ(problems, "");
  EXPECT_NE(TavUI::ModTip::Ins(), nullptr);
}

TEST_F(MenuUi, AClientTipShowsAsAToastAboveThePagesAndGoes) {
  ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
  ASSERT_NE(TavUI::ModTip::Ins(), nullptr) << "the scene Menu has no tip stack";
  GameClient::ClientUi::Tip("金币不足");
  // Fetched after the call, since there may be no toast object before the first tip.
  TavUI::CommonTip* tip = TavUI::CommonTip::Ins();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->content->GetText(), "金币不足");
  EXPECT_TRUE(tip->GetSceneObject().ActiveInHierarchy());

  const Engine::Canvas* canvas = tip->GetSceneObject().GetComponentInParent<Engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->SortingLayerName(), TavUI::kTipSortingLayer);
  // Layers are ordered by value, not by name; the higher one is drawn on top.
  EXPECT_GT(Engine::SortingLayers::ValueOf(TavUI::kTipSortingLayer),
            Engine::SortingLayers::ValueOf("Default"));

  // The order matters: first the toast is fully opaque, then its object is switched off. The
  // second wait alone would not show that it was ever visible.
  EXPECT_TRUE(StepUntil([&] { return tip->canvasGroup->Alpha() == 1.0F; }));
  EXPECT_TRUE(StepUntil([&] { return !tip->GetSceneObject().ActiveSelf(); }));
}

TEST_F(MenuUi, TheClientsWaitingIndicatorComesAfterASecondAndGoesAtOnce) {
  ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
  // Unlike the toast, the indicator is already in the scene, switched off, so it can be fetched
  // before it is used.
  TavUI::WaitTip* wait = TavUI::WaitTip::Ins();
  ASSERT_NE(wait, nullptr) << "the scene Menu has no waiting indicator";
  EXPECT_FALSE(wait->GetSceneObject().ActiveSelf());
  const Engine::SceneObject* spinner = wait->GetSceneObject().Find("Spinner");
  ASSERT_NE(spinner, nullptr);
  EXPECT_NE(spinner->GetComponent<Engine::Image>()->GetSprite(), nullptr)
      << "the spinner's art is in the atlas";
  GameClient::ClientUi::ShowWait();
  // The object is on as soon as ShowWait returns, but it is fully visible only when its alpha
  // reaches 1, which takes a wait of its own.
  EXPECT_TRUE(wait->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(StepUntil([&] { return wait->canvasGroup->Alpha() == 1.0F; }));
  GameClient::ClientUi::HideWait();
  // No frame is stepped after HideWait, so it must switch the object off within the call.
  EXPECT_FALSE(wait->GetSceneObject().ActiveSelf());
}

TEST_F(MenuUi, TheRootIsFittedAndTheCoverWaitsHidden) {
  ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
  TavUI::ScreenFit* fit = TavUI::ScreenFit::Ins();
  ASSERT_NE(fit, nullptr);
  EXPECT_TRUE(fit->Check());
  EXPECT_TRUE(StepUntil([&] { return fit->Fitted(); }));
  // Ins has to find the cover even while its object is switched off.
  const TavUI::Black* black = TavUI::Black::Ins();
  ASSERT_NE(black, nullptr);
  EXPECT_FALSE(black->GetSceneObject().ActiveSelf());
  ASSERT_NE(black->canvasGroup.Get(), nullptr);
}

}  // namespace
}  // namespace App::Testing
