#pragma once
// What the sign-in and wheel dialogs' tests share: the game's menu scene and client (MenuWorld)
// on a pinned wall clock (noon, 2024-03-09, UTC), the dialogs opening on the scene's page stack
// (ModMenu), a scripted rewarded video (the test says when it finishes, or lets it
// go unwatched), a pinned draw for the wheel, and the statistics events the dialogs send (also
// passed on to the native side). Taps
// go through the event system at a widget's centre on the screen, and only count when the
// widget is what the pointer hits there first.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/testing/menu_world.h"
#include "client/client_ui.h"
#include "client/stat_event.h"
#include "engine/events/event_system.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"
#include "engine/time/time.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/canvas.h"
#include "foundation/localization/language_enum.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_dict.h"
#include "screens/menu/mod_menu.h"
#include "screens/rewards/reward_links.h"
#include "services/analytics/analytcs_module.h"
#include "ui/stack/ui_mod.h"

namespace App::Testing {

class RewardDialogWorld : public MenuWorld {
 protected:
  // 2024-03-09 12:00:00 UTC.
  static constexpr std::int64_t kNoonMillis = 1709985600000;

  struct StatRecord {
    std::string id;
    GameClient::StatMap params;
  };

  RewardDialogWorld() : clock_(kNoonMillis), scopedClock_(clock_) {}
  ~RewardDialogWorld() override {
    Screens::Rewards::SetLinks(Screens::Rewards::DefaultRewardLinks());
    if (savedUi_) GameClient::ClientUi::SetLinks(*savedUi_);
    GameClient::StatEvent::SetSink({});
    TavLocalization::LocalizedDict::Ins().UnLoad();
    Engine::Time::SetTimeScale(1.0f);
  }

  // The menu scene and the client, its page stack, and the links scripted.
  void StartScene() {
    ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
    UseLanguage(TavPlugin::Localization::LanguageEnum::en);
    stack_ = Screens::ModMenu::Ins();
    ASSERT_NE(stack_, nullptr) << "the scene Menu has no page stack";
    Screens::Rewards::RewardLinks links;
    links.playVideo = [this](std::function<void()> onFinish) {
      ++videos_;
      pendingVideo_ = std::move(onFinish);
    };
    links.random = [this](int bound) {
      drawBounds_.push_back(bound);
      return nextDraw_;
    };
    links.coinEffect = [this] { ++coinEffects_; };
    Screens::Rewards::SetLinks(std::move(links));
    savedUi_ = GameClient::ClientUi::GetLinks();
    GameClient::ClientUi::Links ui = *savedUi_;
    ui.tip = [this, shown = savedUi_->tip](const std::string& text) {
      tips_.push_back(text);
      if (shown) shown(text);
    };
    ui.openCoinDialog = [this] { ++coinDialogs_; };
    GameClient::ClientUi::SetLinks(std::move(ui));
    // Recorded here, and sent on to the native side as the game's own link does.
    GameClient::StatEvent::SetSink([this](const std::string& id, const GameClient::StatMap* params) {
      stats_.push_back({id, params != nullptr ? *params : GameClient::StatMap{}});
      if (GameClient::AnalytcsModule* analytcs = client_ != nullptr ? client_->Analytcs() : nullptr)
        analytcs->Event(id, "", params);
    });
  }

  // The language and its dictionaries, as the menu's boot loads them.
  static void UseLanguage(TavPlugin::Localization::LanguageEnum language) {
    TavPlugin::Localization::Localization::Init(language);
    TavLocalization::LocalizedDict::Ins().UnLoad();
    for (const char* dictionary : {"RuvoText", "ScriptText", "UIPrefabText"})
      TavLocalization::LocalizedDict::Ins().Load(dictionary);
  }

  // The pending video is watched to the end; false when none was asked for.
  bool FinishVideo() {
    if (!pendingVideo_) return false;
    std::function<void()> finish = std::move(pendingVideo_);
    pendingVideo_ = {};
    finish();
    return true;
  }
  void CancelVideo() { pendingVideo_ = {}; }

  // The centre of a widget on the screen, in pixels.
  static Engine::Vector2 ScreenCentre(const Engine::Component& widget) {
    const Engine::RectTransform* rect = widget.GetSceneObject().GetRectTransform();
    const auto corners = rect->GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  }

  // Whether the pointer at the widget's centre hits it (or a child of it) first.
  static bool HitsFirst(const Engine::Component& widget) {
    Engine::Canvas::ForceUpdateCanvases();
    std::vector<Engine::RaycastResult> hits;
    Engine::EventSystem::Current()->RaycastAll(ScreenCentre(widget), hits);
    if (hits.empty()) return false;
    for (const Engine::Transform* at = &hits.front().object.Get()->GetTransform(); at != nullptr;
         at = at->Parent()) {
      if (at == &widget.GetTransform()) return true;
    }
    return false;
  }

  // Taps the widget through the pointer; false (with the reason) when something else is on top.
  ::testing::AssertionResult Tap(const Engine::Component* widget) {
    if (widget == nullptr) return ::testing::AssertionFailure() << "no widget";
    runtime_.Step(kFrame);
    if (!HitsFirst(*widget))
      return ::testing::AssertionFailure() << "'" << widget->GetSceneObject().Name() << "' is not on top";
    script_.Tap(ScreenCentre(*widget));
    runtime_.Step(kFrame);
    runtime_.Step(kFrame);
    return ::testing::AssertionSuccess();
  }

  // The last toast asked for, empty when none.
  std::string Toast() const { return tips_.empty() ? std::string() : tips_.back(); }

  std::vector<std::string> StatIds() const {
    std::vector<std::string> ids;
    for (const StatRecord& record : stats_)
      ids.push_back(record.id);
    return ids;
  }

  Engine::FakeClock clock_;
  Engine::ScopedClockSource scopedClock_;
  TavUI::UIMod* stack_ = nullptr;
  int videos_ = 0;
  std::function<void()> pendingVideo_;
  int nextDraw_ = 0;
  std::vector<int> drawBounds_;
  int coinEffects_ = 0;
  std::vector<StatRecord> stats_;
  std::optional<GameClient::ClientUi::Links> savedUi_;
  std::vector<std::string> tips_;
  int coinDialogs_ = 0;
};

}  // namespace App::Testing
