/*
 * Keeps one shared set of links and sends the dialogs' stack, video, draw and coin effect calls
 * through it. The set starts as the defaults, and SetLinks swaps it whole, so a call uses
 * whichever links are in place at that moment.
 */
#include "screens/rewards/reward_links.h"

#include <utility>

#include "engine/log.h"
#include "engine/math/random.h"
#include "screens/menu/mod_menu.h"
#include "services/ads/ad_shortcuts.h"

namespace Screens::Rewards {
namespace {

RewardLinks& Current() {
  static RewardLinks links = DefaultRewardLinks();
  return links;
}

}  // namespace

RewardLinks DefaultRewardLinks() {
  RewardLinks links;
  links.stack = [] { return static_cast<TavUI::UIMod*>(ModMenu::Ins()); };
  links.playVideo = [](std::function<void()> onFinish) {
    GameClient::AdShortcuts::Ads_ShowVideo(std::move(onFinish), "", {});
  };
  links.random = [](int bound) { return Engine::Random::Global().Range(0, bound); };
  return links;
}

// The reference is to the live set, so a later SetLinks changes what its holder sees.
const RewardLinks& Links() {
  return Current();
}

void SetLinks(RewardLinks links) {
  // An empty stack, video or random link takes its default, so a test can replace just one. An
  // empty coinEffect stays empty, and CoinEffect then does nothing.
  const RewardLinks defaults = DefaultRewardLinks();
  if (!links.stack) links.stack = defaults.stack;
  if (!links.playVideo) links.playVideo = defaults.playVideo;
  if (!links.random) links.random = defaults.random;
  Current() = std::move(links);
}

TavUI::UIMod* DialogStack() {
  TavUI::UIMod* stack = Current().stack ? Current().stack() : nullptr;
  if (stack == nullptr) Engine::Log::Error("[Rewards] no page stack to open the dialog on");
  return stack;
}

void PlayVideo(std::function<void()> onFinish) {
  if (!Current().playVideo) {
    Engine::Log::Error("[Rewards] no rewarded video");
    return;
  }
  Current().playVideo(std::move(onFinish));
}

int DrawBelow(int bound) {
  if (bound <= 0) return 0;
  const int drawn = Current().random ? Current().random(bound) : 0;
  // Callers can rely on a result in range: with a bound of 108, a source that gives 108 or -1
  // yields 0. A bound of 0 or less has returned 0 before the source is asked.
  if (drawn < 0 || drawn >= bound) {
    Engine::Log::Error("[Rewards] the random source gave {} outside [0, {}): 0 taken", drawn, bound);
    return 0;
  }
  return drawn;
}

void CoinEffect() {
  if (Current().coinEffect) Current().coinEffect();
}

}  // namespace Screens::Rewards
