/*
 * Reads a .png into a texture asset named after its resource path and hands out the shared texture
 * by path; a failed read or load gives null instead of an exception.
 */
#include "engine/ui/texture_loader.h"

#include <string>

#include "engine/ui/png_texture.h"

namespace Engine {

std::unique_ptr<TextureAsset> TextureLoader::LoadFile(const ResourceFile& file) {
  std::shared_ptr<Texture2D> texture = PngTexture::ReadFile(file.file);
  if (texture == nullptr) return nullptr;
  texture->name = std::string(file.path);
  return std::make_unique<TextureAsset>(std::move(texture));
}

std::shared_ptr<Texture2D> TextureLoader::Load(std::string_view path) {
  const TextureAsset* asset = Resources::Load<TextureAsset>(path);
  return asset != nullptr ? asset->SharedTexture() : nullptr;
}

}  // namespace Engine
