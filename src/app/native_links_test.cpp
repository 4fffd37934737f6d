// The client modules reach the phone through the links the app sets: here the phone is the
// desktop native side, which records what a phone would have done.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/testing/desktop_phone.h"
#include "app/testing/menu_world.h"
#include "client/notification_module.h"
#include "client/player_module.h"
#include "client/testing/vibration_setting_cases.h"
#include "engine/time/wall_clock.h"
#include "platform/desktop/desktop_native_side.h"

namespace App::Testing {
namespace {

using Platform::Desktop::NotificationRecord;
using Platform::Desktop::VibrationRecord;

// 2024-03-09 15:34:56 local time at UTC+8, and that day's 20:00:00.
constexpr std::int64_t kNowSeconds = 1709969696;
// The fake clock stands at 15:34:56, so eight in the evening is 4 h 25 min 4 s later: 1709969696 +
// 15904 = 1709985600 seconds, written here in milliseconds.
constexpr std::int64_t kEightPmMillis = 1709985600000;

class NativeLinksTest : public MenuWorld {
 protected:
  // The clock takes milliseconds and the zone's offset in seconds: 8 * 3600 = 28800 for UTC+8. A
  // test that depends on local hours therefore gives the same result on a machine in any zone.
  NativeLinksTest() : clock_(kNowSeconds * 1000, 8 * 3600), scopedClock_(clock_) {}

  // Declared before scopedClock_, which is built from it: members are constructed in this order
  // and destroyed in reverse, so the clock outlives its use as the time source.
  Engine::FakeClock clock_;
  Engine::ScopedClockSource scopedClock_;
  const DesktopPhone phone_;
};

TEST_F(NativeLinksTest, StartUpAndResumeClearNotificationsAndPauseSchedulesTheRepeatList) {
  ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
  GameClient::NotificationModule* notifications = client_->Notification();
  ASSERT_NE(notifications, nullptr);
  EXPECT_EQ(phone_->CleanNotificationCount(), 1) << "the start-up clears";

  runtime_.Pause(true);
  EXPECT_TRUE(phone_->Notifications().empty()) << "an empty list schedules nothing";
  runtime_.Pause(false);
  EXPECT_EQ(phone_->CleanNotificationCount(), 2);

  // Hour 20 is still ahead of the fake clock, so the pause below must schedule it for the same
  // day, as a repeating notification.
  notifications->AddRepeat({"Come back", "Coins wait", {20, -1, -1, 0}});
  runtime_.Pause(true);
  EXPECT_EQ(phone_->Notifications(),
            (std::vector<NotificationRecord>{{"Come back", "Coins wait", kEightPmMillis, true}}));
  runtime_.Pause(false);
  EXPECT_TRUE(phone_->Notifications().empty());
  EXPECT_EQ(phone_->CleanNotificationCount(), 3);
}

TEST_F(NativeLinksTest, ThePlayerModuleVibratesThePhoneOnlyWhileTheSettingIsOn) {
  ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
  GameClient::PlayerModule* player = client_->Player();
  ASSERT_NE(player, nullptr);
  for (const auto& each : GameClient::Testing::kVibrationSettingCases) {
    SCOPED_TRACE(each.name);
    each.Store();
    // The phone's log keeps growing over the cases, so each case compares with a copy taken just
    // before its call. With the setting off, that copy must still match unchanged.
    std::vector<VibrationRecord> expected = phone_->Vibrations();
    if (each.vibrates) expected.push_back({10, 1});
    player->Vibration(10, 1);
    EXPECT_EQ(phone_->Vibrations(), expected);
  }
}

}  // namespace
}  // namespace App::Testing
