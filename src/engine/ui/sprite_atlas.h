#pragma once
// SpriteAtlas: the sprites of one atlas picture, by name. An atlas lives in resources/Atlases/ as
// a picture and its index (atlas_index.h): resources/Atlases/UI.png + UI.atlas.json is the
// atlas "UI". The atlas tool (tools/atlas, docs/ui.md) makes both from SVG sources.
//
//   std::shared_ptr<SpriteAtlas> ui = SpriteAtlas::Load("UI");
//   image->SetSprite(ui->GetSprite("coin"));
//
// Every sprite of an atlas shares its one texture, which takes the index's filter. Loaded
// atlases are kept by name; a load after Resources::UnloadAll, or after the files changed,
// builds the atlas afresh (images keep the sprites they hold). The index and the picture load
// through the game's loaders once a layer above installed them (ResourceSource: a language's
// folder, downloaded copies), each on its own; a file they lack is taken from the built-in
// resources with a warning line. Main thread.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/mesh/texture_2d.h"
#include "engine/ui/atlas_index.h"
#include "engine/ui/sprite.h"

namespace Engine {

class SpriteAtlas {
 public:
  // The atlas of name (a path below resources/Atlases/, without extension); null with an error
  // line when its index or picture is missing or broken. Needs the .png loader
  // (RegisterUiAssetLoaders).
  static std::shared_ptr<SpriteAtlas> Load(std::string_view name);

  // An atlas of the index's sprites on texture (not null). A texture whose size differs from the
  // index's is logged; sprites reaching outside it are clipped by Sprite.
  SpriteAtlas(const AtlasIndex& index, std::shared_ptr<Texture2D> texture);

  const std::string& Name() const { return name_; }
  const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
  int SpriteCount() const { return static_cast<int>(order_.size()); }
  // In the index's order.
  const std::vector<std::string>& SpriteNames() const { return order_; }

  bool HasSprite(std::string_view spriteName) const;
  // The sprite of that name; null with a warning line when the atlas has none.
  std::shared_ptr<Sprite> GetSprite(std::string_view spriteName) const;
  // The frames of a flipbook: the sprites named prefix followed by a decimal number ("walk_0",
  // "walk_1", ... "walk_12"), in the order of the numbers, not of the names. Names with anything
  // after the number are not frames. Empty (quietly) when there are none.
  std::vector<std::shared_ptr<Sprite>> GetNumberedSprites(std::string_view prefix) const;

 private:
  std::string name_;
  std::shared_ptr<Texture2D> texture_;
  std::vector<std::string> order_;
  std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace Engine
