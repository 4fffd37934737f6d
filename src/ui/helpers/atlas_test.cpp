/*
 * Checks the name map of Atlas both ways it can be filled: by setting the two lists by hand, where
 * the first lookup builds it, and through From with a small engine atlas.
 */
#include "ui/helpers/atlas.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/log.h"
#include "engine/mesh/texture_2d.h"

namespace TavUI {
namespace {

std::shared_ptr<Engine::Sprite> MakeSprite() {
  return std::make_shared<Engine::Sprite>(std::make_shared<Engine::Texture2D>(4, 4),
                                          Engine::Rect{0, 0, 4, 4});
}

TEST(AtlasTest, TheFirstOfTwoNamesWinsAndANullSpriteIsReportedOnceAndNotFound) {
  Atlas atlas;
  const auto first = MakeSprite();
  const auto second = MakeSprite();
  atlas.SpriteNames = {"coin", "broken", "coin"};
  atlas.Sprites = {first, nullptr, second};
  // Must be in place before the first GetSprite, since that call builds the map and logs the null
  // sprite.
  Engine::LogCapture log;
  EXPECT_EQ(atlas.GetSprite("coin"), first);
  EXPECT_EQ(atlas.GetSprite("broken"), nullptr);
  EXPECT_EQ(atlas.GetSprite("nothing"), nullptr);
  // Three entries leave one: "broken" is skipped and the second "coin" is dropped.
  EXPECT_EQ(atlas.Dics().size(), 1u);
  int reports = 0;
  for (const Engine::LogLine& line : log.Lines())
    if (line.text.find("null sprite for broken") != std::string::npos) ++reports;
  EXPECT_EQ(reports, 1) << "the map is built once";
}

TEST(AtlasTest, AnAtlasWithoutSpritesBuildsNothing) {
  Atlas atlas;
  // One name against no sprites: the build loops over the sprites, so the name is never entered.
  atlas.SpriteNames = {"coin"};
  EXPECT_TRUE(atlas.Dics().empty());
  EXPECT_EQ(atlas.GetSprite("coin"), nullptr);
}

TEST(AtlasTest, FromASpriteAtlasKeepsItsSpritesInOrder) {
  Engine::AtlasIndex index;
  index.name = "Icons";
  index.width = 8;
  index.height = 4;
  index.sprites.push_back({.name = "a", .x = 0, .y = 0, .width = 4, .height = 4});
  index.sprites.push_back({.name = "b", .x = 4, .y = 0, .width = 4, .height = 4});
  const Engine::SpriteAtlas source(index, std::make_shared<Engine::Texture2D>(8, 4));
  const std::shared_ptr<Atlas> atlas = Atlas::From(source);
  EXPECT_EQ(atlas->SpriteNames, (std::vector<std::string>{"a", "b"}));
  // Compares pointers, so the Atlas has to share the source's sprite, not hold an equal one.
  EXPECT_EQ(atlas->GetSprite("b"), source.GetSprite("b"));
}

}  // namespace
}  // namespace TavUI
