#pragma once
// RewardLinks: what the sign-in and wheel dialogs take from outside their own code: the stack they
// open on, the rewarded video, the random source of the
// wheel's draw and the coin bar's effect. Tests replace them to pin the draw and to script how a
// video ends; an unset link logs and answers nothing.

#include <functional>

namespace TavUI {
class UIMod;
}

namespace Screens::Rewards {

struct RewardLinks {
  // The stack Show opens the dialogs on.
  std::function<TavUI::UIMod*()> stack;
  // Plays a rewarded video; onFinish runs only when it was watched to the end.
  std::function<void(std::function<void()> onFinish)> playVideo;
  // A whole number drawn uniformly in [0, bound).
  std::function<int(int bound)> random;
  // The coin bar's effect after the wheel paid coins, when the home page is up.
  std::function<void()> coinEffect;
};

// The defaults: the menu's page stack (ModMenu), the adverts module's rewarded video, the engine's global
// random source and no effect.
RewardLinks DefaultRewardLinks();
const RewardLinks& Links();
void SetLinks(RewardLinks links);

// The calls through the links, each logged when its link is unset.
TavUI::UIMod* DialogStack();
void PlayVideo(std::function<void()> onFinish);
int DrawBelow(int bound);
void CoinEffect();

}  // namespace Screens::Rewards
