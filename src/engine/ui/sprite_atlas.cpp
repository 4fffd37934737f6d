#include "engine/ui/sprite_atlas.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <utility>

#include "engine/log.h"
#include "engine/resources/resource_source.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_asset.h"
#include "engine/ui/texture_loader.h"

namespace Engine {

namespace {

constexpr std::string_view kAtlasFolder = "Atlases/";

// A loaded atlas with what it was built from: Resources hands out new assets after UnloadAll,
// and only the same index text on the same texture may reuse it.
struct Loaded {
  std::string text;
  std::shared_ptr<Texture2D> texture;
  std::shared_ptr<SpriteAtlas> atlas;
};

std::unordered_map<std::string, Loaded>& Cache() {
  static std::unordered_map<std::string, Loaded> cache;
  return cache;
}

// The resource path of the picture: the index's "texture" beside the index, else the atlas name.
std::string TexturePath(std::string_view indexPath, const AtlasIndex& index, std::string_view name) {
  if (index.texture.empty()) return std::string(kAtlasFolder) + std::string(name);
  const std::string folder = std::filesystem::path(std::string(indexPath)).parent_path().generic_string();
  const std::string stem = std::filesystem::path(index.texture).replace_extension().generic_string();
  return folder.empty() ? stem : folder + "/" + stem;
}

// Through the game's loaders when a layer above installed them. Should they have nothing, the
// built-in file still serves: a missing atlas would leave whole screens blank, so the fall-back
// is taken, with a line that says the game's loaders missed.
template <typename T>
const T* LoadFile(std::string_view path, std::string_view atlasName) {
  if (!ResourceSource::Installed()) return Resources::Load<T>(path);
  if (const T* found = ResourceSource::Load<T>(path)) return found;
  Log::Warning("[Atlas] The game's loaders have no '{}' for atlas '{}'; trying the built-in file", path,
               atlasName);
  return Resources::Load<T>(path);
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view name) {
  if (name.empty()) {
    Log::Error("[Atlas] An atlas needs a name");
    return nullptr;
  }
  const std::string indexPath = std::string(kAtlasFolder) + std::string(name) + ".atlas";
  const TextAsset* file = LoadFile<TextAsset>(indexPath, name);
  if (file == nullptr) {
    Log::Error("[Atlas] No atlas '{}' (its index would be resources/{}.json)", name, indexPath);
    return nullptr;
  }
  std::optional<AtlasIndex> index = ParseAtlasIndex(file->Text(), file->Path());
  if (!index) return nullptr;
  // Beside the index asked for, not the file that answered: the loaders choose the picture on
  // its own (a language may bring only its own picture).
  const std::string texturePath = TexturePath(indexPath, *index, name);
  const TextureAsset* picture = LoadFile<TextureAsset>(texturePath, name);
  std::shared_ptr<Texture2D> texture = picture != nullptr ? picture->SharedTexture() : nullptr;
  if (texture == nullptr) {
    Log::Error("[Atlas] The picture '{}' of atlas '{}' is missing or broken", texturePath, name);
    return nullptr;
  }
  // Keyed by the path Resources resolved, so "ui" and "UI" share one atlas.
  auto& cache = Cache();
  const std::string& key = file->Path();
  if (auto found = cache.find(key);
      found != cache.end() && found->second.texture == texture && found->second.text == file->RawContents())
    return found->second.atlas;
  if (index->name.empty()) index->name = std::string(name);
  auto atlas = std::make_shared<SpriteAtlas>(*index, texture);
  cache.insert_or_assign(key, Loaded{file->RawContents(), texture, atlas});
  return atlas;
}

SpriteAtlas::SpriteAtlas(const AtlasIndex& index, std::shared_ptr<Texture2D> texture)
    : name_(index.name), texture_(std::move(texture)) {
  if (texture_->Width() != index.width || texture_->Height() != index.height) {
    Log::Warning("[Atlas] '{}': the index is for a {} x {} picture but the picture is {} x {}", name_,
                 index.width, index.height, texture_->Width(), texture_->Height());
  }
  texture_->filter = index.filter;
  for (const AtlasSpriteEntry& entry : index.sprites) {
    if (sprites_.contains(entry.name)) continue;  // the index parser already reported it
    auto sprite =
        std::make_shared<Sprite>(texture_,
                                 Rect{static_cast<float>(entry.x), static_cast<float>(entry.y),
                                      static_cast<float>(entry.width), static_cast<float>(entry.height)},
                                 entry.pivot, index.pixelsPerUnit, entry.border);
    sprite->name = entry.name;
    sprites_.emplace(entry.name, std::move(sprite));
    order_.push_back(entry.name);
  }
}

bool SpriteAtlas::HasSprite(std::string_view spriteName) const {
  return sprites_.contains(std::string(spriteName));
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
  if (auto found = sprites_.find(std::string(spriteName)); found != sprites_.end()) return found->second;
  Log::Warning("[Atlas] '{}' has no sprite '{}'", name_, spriteName);
  return nullptr;
}

std::vector<std::shared_ptr<Sprite>> SpriteAtlas::GetNumberedSprites(std::string_view prefix) const {
  std::vector<std::pair<long long, const std::string*>> numbered;
  for (const std::string& spriteName : order_) {
    if (!spriteName.starts_with(prefix) || spriteName.size() == prefix.size()) continue;
    const std::string_view digits = std::string_view(spriteName).substr(prefix.size());
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    long long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) continue;
    numbered.emplace_back(number, &spriteName);
  }
  // "frame_01" and "frame_1" carry the same number; the name keeps their order stable.
  std::sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : *a.second < *b.second;
  });
  std::vector<std::shared_ptr<Sprite>> frames;
  frames.reserve(numbered.size());
  for (const auto& [number, spriteName] : numbered)
    frames.push_back(sprites_.at(*spriteName));
  return frames;
}

}  // namespace Engine
