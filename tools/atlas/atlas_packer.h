#pragma once
// Packs sprite pictures into one atlas picture with its index (engine/ui/atlas_index.h).
//
// Each sprite gets `padding` pixels on every side, filled with copies of its edge pixels: a
// bilinear sample at the sprite's edge then blends with the sprite itself, never with a
// neighbour. The atlas is the smallest power-of-two size (width first) that holds every sprite.
// The same sprites in the same order give the same atlas, byte for byte.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/mesh/texture_2d.h"
#include "engine/ui/atlas_index.h"

namespace AtlasTool {

struct SourceSprite {
  std::string name;
  std::shared_ptr<Engine::Texture2D> picture;  // rows bottom first, as every Texture2D
  Engine::Vector4 border{0.0f};
  Engine::Vector2 pivot{0.5f, 0.5f};
};

struct PackSettings {
  std::string atlasName;
  int padding = 2;
  int maximumSide = 2048;
  float pixelsPerUnit = 100.0f;
  Engine::TextureFilter filter = Engine::TextureFilter::Bilinear;
};

struct PackedAtlas {
  std::shared_ptr<Engine::Texture2D> picture;
  Engine::AtlasIndex index;
};

// Nullopt (with the reason on stderr) when the sprites do not fit in maximumSide.
std::optional<PackedAtlas> Pack(const std::vector<SourceSprite>& sprites, const PackSettings& settings);

}  // namespace AtlasTool
