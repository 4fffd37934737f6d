/*
 * Builds a lookup by name from two parallel lists of names and sprites. Load hands the engine's
 * atlas to From, which copies its sprites and builds the map at once, while an Atlas filled by
 * hand is built by the first Dics or GetSprite. Lookups do not see changes made to the lists after
 * that.
 */
#include "ui/helpers/atlas.h"

#include <cstddef>

#include "engine/log.h"

namespace TavUI {

std::shared_ptr<Atlas> Atlas::Load(std::string_view path) {
  constexpr std::string_view kFolder = "Atlases/";
  if (path.starts_with(kFolder)) path.remove_prefix(kFolder.size());
  const std::shared_ptr<Engine::SpriteAtlas> atlas = Engine::SpriteAtlas::Load(path);
  if (atlas == nullptr) return nullptr;
  return From(*atlas);
}

std::shared_ptr<Atlas> Atlas::From(const Engine::SpriteAtlas& atlas) {
  auto result = std::make_shared<Atlas>();
  for (const std::string& name : atlas.SpriteNames()) {
    result->SpriteNames.push_back(name);
    result->Sprites.push_back(atlas.GetSprite(name));
  }
  result->Build();
  return result;
}

void Atlas::Build() {
  built_ = true;
  dics_.clear();
  // The sprites set the count: a name beyond them is ignored, and a sprite beyond the names goes
  // under the empty name.
  for (std::size_t i = 0; i < Sprites.size(); ++i) {
    const std::string name = i < SpriteNames.size() ? SpriteNames[i] : std::string();
    if (Sprites[i] == nullptr) {
      Engine::Log::Error("null sprite for " + name);
      continue;
    }
    // try_emplace leaves an existing entry alone, which is what keeps the first of two equal
    // names.
    dics_.try_emplace(name, Sprites[i]);
  }
}

const std::unordered_map<std::string, std::shared_ptr<Engine::Sprite>>& Atlas::Dics() {
  if (!built_) Build();
  return dics_;
}

std::shared_ptr<Engine::Sprite> Atlas::GetSprite(std::string_view spriteName) {
  const auto& dics = Dics();
  const auto it = dics.find(std::string(spriteName));
  return it == dics.end() ? nullptr : it->second;
}

}  // namespace TavUI
