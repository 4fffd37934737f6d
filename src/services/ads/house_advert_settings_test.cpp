/*
 * Checks the parser on good and bad text, and then the shipped resource against the defaults in
 * code.
 */
#include "services/ads/house_advert_settings.h"

#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "engine/resources/resource_test_folder.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"

namespace GameClient::Services {
namespace {

TEST(HouseAdvertSettingsTest, TakesAPositiveWholeByteCountAndKeepsTheDefaultForAnythingElse) {
  struct Case {
    const char* text;
    std::uint64_t bytes;
  };
  constexpr std::uint64_t kDefault = std::uint64_t{4} << 20;
  // 1000 differs from the default, so the first row shows that the value is really read; the other
  // rows must all fall back.
  const Case cases[] = {
      {R"({"MaxPictureBytes": 1000})", 1000},
      {R"({})", kDefault},
      {R"({"MaxPictureBytes": 0})", kDefault},
      {R"({"MaxPictureBytes": -5})", kDefault},
      {R"({"MaxPictureBytes": 1.5})", kDefault},
      {R"({"MaxPictureBytes": "big"})", kDefault},
      {"not json", kDefault},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(HouseAdvertSettings::Parse(c.text).maxPictureBytes, c.bytes);
  }
}

TEST(HouseAdvertSettingsTest, TheShippedSettingsHoldTheDefaults) {
  Engine::Runtime runtime;
  Engine::Application::SetResourcesFolder(GAME_RESOURCES_DIR);
  EXPECT_TRUE(Engine::Resources::Exists("Settings/HouseAdverts"));
  const HouseAdvertSettings shipped = HouseAdvertSettings::Load();
  Engine::Application::SetResourcesFolder({});
  // The right-hand side is the struct's own default, so changing it in code means changing the
  // shipped file as well.
  EXPECT_EQ(shipped.maxPictureBytes, HouseAdvertSettings{}.maxPictureBytes);
}

}  // namespace
}  // namespace GameClient::Services
