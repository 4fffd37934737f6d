#pragma once
// What the screens' headless tests share beside MenuWorld: taps on UI objects through the event
// system, waits for answers from a server, and scripted adverts and statistics.
//
//   class CoinDialogTest : public ScreensWorld {};
//   ScriptedMenuServices services;               // every video finishes unless told otherwise
//   services.videos.push_back(VideoOutcome::Cancelled);
//   ASSERT_TRUE(Tap(dialog->BtnWatchVideo));
//   EXPECT_EQ(services.stats.front().id, "Ad_Reward_Any_Click");

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/testing/menu_world.h"
#include "engine/events/event_system.h"
#include "engine/object/handle.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"
#include "engine/testing/real_time_wait.h"
#include "engine/ui/button.h"
#include "screens/menu/menu_services.h"

namespace App::Testing {

// The screen point of a UI object's centre when a press there reaches that object (or one of
// its children) first; nothing when the object is covered, hidden or off screen.
inline std::optional<Engine::Vector2> UiPoint(const Engine::SceneObject& object) {
  if (!object.ActiveInHierarchy()) return std::nullopt;
  const Engine::RectTransform* rect = object.GetRectTransform();
  if (rect == nullptr) return std::nullopt;
  const auto corners = rect->GetWorldCorners();
  // Overlay canvases: world space is screen pixels, origin bottom-left.
  const Engine::Vector2 centre((corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f);
  if (centre.x < 0.0f || centre.y < 0.0f || centre.x >= kScreenWidth || centre.y >= kScreenHeight)
    return std::nullopt;
  std::vector<Engine::RaycastResult> hits;
  Engine::EventSystem::Current()->RaycastAll(centre, hits);
  if (hits.empty()) return std::nullopt;
  for (const Engine::SceneObject* hit = hits.front().object.Get(); hit != nullptr; hit = hit->Parent())
    if (hit == &object) return centre;
  return std::nullopt;
}

class ScreensWorld : public MenuWorld {
 protected:
  // Presses and releases at the centre of a UI object on the next frame, without waiting for it
  // to come to rest; false when a press there would not reach it.
  bool Tap(const Engine::SceneObject* object) {
    if (object == nullptr) return false;
    const std::optional<Engine::Vector2> point = UiPoint(*object);
    if (!point) return false;
    script_.Tap(*point);
    return true;
  }
  bool Tap(const Engine::Handle<Engine::Button>& button) {
    return button.Get() != nullptr && Tap(&button->GetSceneObject());
  }

  // Frames until done, with a generous real-time deadline: the answers travel over a socket.
  bool WaitFor(const std::function<bool()>& done) {
    return Engine::Testing::RealTimeUntil(done, std::chrono::seconds(60), [this] { runtime_.Step(kFrame); });
  }
};

enum class VideoOutcome { Finished, Cancelled, NotReady, Pending };

// Installs links for the screens' adverts and statistics for its lifetime. Each video takes the
// next outcome (Finished when none is queued); a Pending one keeps its finish for FinishPending.
class ScriptedMenuServices {
 public:
  struct Stat {
    std::string id;
    Screens::MenuServices::StatParams params;
    bool operator==(const Stat&) const = default;
  };

  ScriptedMenuServices() {
    Screens::MenuServices::Links links;
    links.showVideo = [this](std::function<void()> onFinish) {
      ++videosAsked;
      const VideoOutcome outcome = videos.empty() ? VideoOutcome::Finished : videos.front();
      if (!videos.empty()) videos.pop_front();
      if (outcome == VideoOutcome::Finished) onFinish();
      if (outcome == VideoOutcome::Pending) pending.push_back(std::move(onFinish));
    };
    links.stat = [this](std::string_view id, const Screens::MenuServices::StatParams& params) {
      stats.push_back({std::string(id), params});
    };
    Screens::MenuServices::SetLinks(std::move(links));
  }
  ~ScriptedMenuServices() { Screens::MenuServices::SetLinks({}); }
  ScriptedMenuServices(const ScriptedMenuServices&) = delete;
  ScriptedMenuServices& operator=(const ScriptedMenuServices&) = delete;

  void FinishPending() {
    std::vector<std::function<void()>> finishing;
    finishing.swap(pending);
    for (auto& finish : finishing)
      finish();
  }

  std::deque<VideoOutcome> videos;
  std::vector<std::function<void()>> pending;
  std::vector<Stat> stats;
  int videosAsked = 0;
};

}  // namespace App::Testing
