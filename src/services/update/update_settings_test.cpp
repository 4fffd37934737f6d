#include "services/update/update_settings.h"

#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "engine/resources/resource_test_folder.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"

namespace TavPlugin::Update {
namespace {

TEST(UpdateSettingsTest, ReadsPositiveSecondsAndKeepsTheDefaultForAnythingElse) {
  struct Case {
    const char* text;
    float check;
    float stall;
  };
  const Case cases[] = {
      {R"({"CheckTimeOutSeconds": 5, "PatchStallSeconds": 0.5})", 5.0f, 0.5f},
      {R"({"CheckTimeOutSeconds": 7})", 7.0f, 120.0f},
      {R"({})", 20.0f, 120.0f},
      // Zero or less would wait for ever; text is no number.
      {R"({"CheckTimeOutSeconds": 0, "PatchStallSeconds": -3})", 20.0f, 120.0f},
      {R"({"CheckTimeOutSeconds": "5", "PatchStallSeconds": null})", 20.0f, 120.0f},
      {"not json", 20.0f, 120.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const UpdateSettings settings = UpdateSettings::Parse(c.text);
    EXPECT_EQ(settings.checkTimeOutSeconds, c.check);
    EXPECT_EQ(settings.downloadStallSeconds, c.stall);
  }
}

TEST(UpdateSettingsTest, LoadsTheSettingsResourceAndDefaultsWithoutOne) {
  for (const bool present : {false, true}) {
    SCOPED_TRACE(present ? "a settings file" : "none");
    Engine::TestResourceFolder resources;
    if (present) resources.Write("Settings/Update.json", R"({"CheckTimeOutSeconds": 3})");
    Engine::Runtime runtime;
    EXPECT_EQ(UpdateSettings::Load().checkTimeOutSeconds, present ? 3.0f : 20.0f);
  }
}

// The shipped file says what the defaults say, so that a reader of either is not misled.
TEST(UpdateSettingsTest, TheShippedSettingsHoldTheDefaults) {
  Engine::Runtime runtime;
  Engine::Application::SetResourcesFolder(GAME_RESOURCES_DIR);
  EXPECT_TRUE(Engine::Resources::Exists("Settings/Update"));
  const UpdateSettings shipped = UpdateSettings::Load();
  Engine::Application::SetResourcesFolder({});
  EXPECT_EQ(shipped.checkTimeOutSeconds, UpdateSettings{}.checkTimeOutSeconds);
  EXPECT_EQ(shipped.downloadStallSeconds, UpdateSettings{}.downloadStallSeconds);
}

}  // namespace
}  // namespace TavPlugin::Update
