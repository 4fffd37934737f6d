#include "services/vantor/pay_order_settings.h"

#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "engine/resources/resource_test_folder.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"

namespace TavPlugin::VantorCenter {
namespace {

TEST(PayOrderSettingsTest, ReadsAPositiveWholeCountAndKeepsTheDefaultForAnythingElse) {
  struct Case {
    const char* text;
    int count;
  };
  const Case cases[] = {
      {R"({"MaxPayResultCount": 50})", 50},
      {R"({"MaxPayResultCount": 1})", 1},
      {R"({})", 1000},
      {R"({"MaxPayResultCount": 0})", 1000},
      {R"({"MaxPayResultCount": -5})", 1000},
      {R"({"MaxPayResultCount": 2.5})", 1000},
      {R"({"MaxPayResultCount": 1e12})", 1000},
      {R"({"MaxPayResultCount": "50"})", 1000},
      {"not json", 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PayOrderSettings::Parse(c.text).maxPayResultCount, c.count);
  }
}

TEST(PayOrderSettingsTest, LoadsTheSettingsResourceAndDefaultsWithoutOne) {
  for (const bool present : {false, true}) {
    SCOPED_TRACE(present ? "a settings file" : "none");
    Engine::TestResourceFolder resources;
    if (present) resources.Write("Settings/PayOrder.json", R"({"MaxPayResultCount": 7})");
    Engine::Runtime runtime;
    EXPECT_EQ(PayOrderSettings::Load().maxPayResultCount, present ? 7 : 1000);
  }
}

// The shipped file says what the default says, so that a reader of either is not misled.
TEST(PayOrderSettingsTest, TheShippedSettingsHoldTheDefaults) {
  Engine::Runtime runtime;
  Engine::Application::SetResourcesFolder(GAME_RESOURCES_DIR);
  EXPECT_TRUE(Engine::Resources::Exists("Settings/PayOrder"));
  const PayOrderSettings shipped = PayOrderSettings::Load();
  Engine::Application::SetResourcesFolder({});
  EXPECT_EQ(shipped.maxPayResultCount, PayOrderSettings{}.maxPayResultCount);
}

}  // namespace
}  // namespace TavPlugin::VantorCenter
