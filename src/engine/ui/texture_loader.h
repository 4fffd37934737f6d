#pragma once
// Textures among the resources: .png files load as TextureAsset once RegisterUiAssetLoaders
// (atlas_registration.h) has run.
//
//   std::shared_ptr<Texture2D> wallpaper = TextureLoader::Load("Wallpapers/Beach");
//   const TextureAsset* asset = Resources::Load<TextureAsset>("Wallpapers/Beach");
//
// Resources owns the asset (and drops it in UnloadAll); the texture inside is shared, so images
// and sprites that show it keep it alive past that.

#include <memory>
#include <string_view>

#include "engine/mesh/texture_2d.h"
#include "engine/resources/resource.h"
#include "engine/resources/resources.h"

namespace Engine {

class TextureAsset final : public Resource {
 public:
  explicit TextureAsset(std::shared_ptr<Texture2D> texture) : texture_(std::move(texture)) {}

  Texture2D& Texture() const { return *texture_; }
  const std::shared_ptr<Texture2D>& SharedTexture() const { return texture_; }

 private:
  std::shared_ptr<Texture2D> texture_;  // never null
};

class TextureLoader {
 public:
  // The loader Resources runs for a .png file: the texture named after the resource path, or
  // null (logged) for a broken file.
  static std::unique_ptr<TextureAsset> LoadFile(const ResourceFile& file);
  // The texture at a resource path; null (logged by Resources) when there is none.
  static std::shared_ptr<Texture2D> Load(std::string_view path);
};

}  // namespace Engine
