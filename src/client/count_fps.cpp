/*
 * Turns frame counts into a frame-rate reading, collects one reading per accumulated second and
 * sends their mean as two statistics. Start decides from two stored preferences whether this run
 * measures. Update returns at once unless it does, and hands over to Report, which ends the
 * measuring and stores the done flag.
 */
#include "client/count_fps.h"

#include <numeric>

#include "client/stat_event.h"
#include "engine/time/time.h"
#include "foundation/storage/player_prefs_aes.h"

namespace GameClient {
namespace {

constexpr std::string_view kIsDoneKey = "is_Done";
constexpr std::string_view kIsFirstLoginKey = "is_First_Login";
// The samples are taken while the seconds count runs from this ...
constexpr int kFirstSampleSecond = 29;
// ... to this, and the mean goes out once the count has passed kReportAfter.
constexpr int kLastSampleSecond = 59;
constexpr int kReportAfter = 60;

}  // namespace

void CountFPS::Start() {
  using TavPlugin::PlayerPrefsAES;
  isDone_ = PlayerPrefsAES::GetBool(kIsDoneKey, false);
  if (isDone_) return;
  isFirstLogin_ = false;
  if (PlayerPrefsAES::GetInt(kIsFirstLoginKey, 0) == 0) {
    PlayerPrefsAES::SetInt(kIsFirstLoginKey, 1);
    isFirstLogin_ = true;
    isNeedFPS_ = true;
  }
  lastInterval_ = Engine::Time::RealtimeSinceStartup();
}

void CountFPS::Update() {
  if (!IsMeasuring()) return;
  ++frames_;
  const float now = Engine::Time::RealtimeSinceStartup();
  // The division uses the real time elapsed, not updateInterval, because the reading is taken at
  // the first frame past it: 5 frames in 0.125 s read 40.
  if (now > lastInterval_ + updateInterval) {
    fps_ = static_cast<float>(frames_) / (now - lastInterval_);
    frames_ = 0;
    lastInterval_ = now;
  }
  curFrame_ += Engine::Time::DeltaTime();
  if (curFrame_ < countInterval) return;
  curFrame_ = 0.0f;
  // The count is tested before it is raised, so the thirtieth completed second still finds 29 and
  // gives the first sample.
  if (secondCount_ >= kFirstSampleSecond && secondCount_ <= kLastSampleSecond) fpslist_.push_back(fps_);
  ++secondCount_;
  if (secondCount_ > kReportAfter) Report();
}

void CountFPS::Report() {
  isNeedFPS_ = false;
  const float mean = fpslist_.empty() ? 0.0f
                                      : std::accumulate(fpslist_.begin(), fpslist_.end(), 0.0f) /
                                            static_cast<float>(fpslist_.size());
  StatEvent::Newuserfps.Trigger({"Newuserfps", mean});
  StatEvent::UserProperty.Trigger({"FirstOpen_FPS", mean});
  TavPlugin::PlayerPrefsAES::SetBool(kIsDoneKey, true);
}

}  // namespace GameClient
