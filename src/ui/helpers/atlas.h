#pragma once
// Atlas: the sprites of an atlas by name, as the screens ask for their icons. The names and
// sprites are two parallel lists; the map is built once, on the first GetSprite. A null sprite is
// reported and skipped, and of two sprites with one name the first is kept, so an index edited by
// hand never silently swaps an icon.
//
//   std::shared_ptr<Atlas> icons = Atlas::Load("UI");   // through the game's loaders
//   image->SetSprite(icons->GetSprite("coin"));

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/sprite.h"
#include "engine/ui/sprite_atlas.h"

namespace TavUI {

class Atlas {
 public:
  std::vector<std::string> SpriteNames;
  std::vector<std::shared_ptr<Engine::Sprite>> Sprites;

  // The atlas loaded as SpriteAtlas::Load does (the language's folder and downloaded copies
  // first); "Atlases/UI" and "UI" name the same atlas. Null when it cannot be loaded.
  static std::shared_ptr<Atlas> Load(std::string_view path);
  static std::shared_ptr<Atlas> From(const Engine::SpriteAtlas& atlas);

  const std::unordered_map<std::string, std::shared_ptr<Engine::Sprite>>& Dics();
  // Null for a name the atlas does not have.
  std::shared_ptr<Engine::Sprite> GetSprite(std::string_view spriteName);

 private:
  void Build();

  bool built_ = false;
  std::unordered_map<std::string, std::shared_ptr<Engine::Sprite>> dics_;
};

}  // namespace TavUI
