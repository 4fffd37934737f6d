#include "client/client_resources.h"

#include "engine/resources/resources.h"
#include "engine/resources/text_asset.h"

namespace GameClient {

std::optional<std::string> LoadTextResource(std::string_view path) {
  const Engine::TextAsset* asset = Engine::Resources::Load<Engine::TextAsset>(path);
  if (asset == nullptr) return std::nullopt;
  return std::string(asset->Text());
}

}  // namespace GameClient
