#pragma once
// AtlasIndex: the JSON index that sits beside an atlas picture (resources/Atlases/UI.atlas.json
// beside UI.png) and names the sprites in it. The atlas tool (tools/atlas) writes it, SpriteAtlas
// reads it; both go through this file so the two cannot drift apart.
//
//   {"atlas": {"name": "UI", "texture": "UI.png", "width": 512, "height": 256,
//              "pixelsPerUnit": 100, "filter": "bilinear"},
//    "sprites": [
//      {"name": "panel", "rect": [0, 160, 96, 96], "border": [24, 24, 24, 24], "pivot": [0.5, 0.5]},
//      ...]}
//
// Measures are texture pixels as Sprite counts them: rect is [x, y, width, height] from the
// picture's bottom-left corner, border is [left, bottom, right, top], pivot a fraction of the
// rect. "border" and "pivot" may be left out (no border, centre). "filter" is "bilinear" or
// "point". "texture" is the picture's file name, relative to the index's folder.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/mesh/texture_2d.h"

namespace Engine {

struct AtlasSpriteEntry {
  std::string name;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  Vector4 border{0.0f};  // left, bottom, right, top
  Vector2 pivot{0.5f, 0.5f};
};

struct AtlasIndex {
  std::string name;
  std::string texture;  // file name of the picture, beside the index
  int width = 0;
  int height = 0;
  float pixelsPerUnit = 100.0f;
  TextureFilter filter = TextureFilter::Bilinear;
  std::vector<AtlasSpriteEntry> sprites;

  // The entry of that name, or null.
  const AtlasSpriteEntry* Find(std::string_view spriteName) const;
};

// Reads an index. Text that is not JSON, or lacks the "atlas" header with a positive width and
// height, gives nullopt with an error line naming source. A sprite entry that is broken (no
// name, a rect that is not four numbers, a rect outside the picture) is logged and skipped; a
// name already taken keeps its first entry (logged); a bad border or pivot is logged and the
// default used. Everything else in the file is ignored, so later tools may add members.
std::optional<AtlasIndex> ParseAtlasIndex(std::string_view text, std::string_view source);

// The index as JSON text: one sprite a line, in the order of index.sprites, so that regenerated
// atlases diff line by line.
std::string WriteAtlasIndex(const AtlasIndex& index);

}  // namespace Engine
