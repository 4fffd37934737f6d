/*
 * Copies a text asset's content into a string the caller owns, and turns a failed load into an
 * empty optional.
 */
#include "client/client_resources.h"

#include "engine/resources/text_asset.h"
#include "foundation/resources/u_resources.h"

namespace GameClient {

std::optional<std::string> LoadTextResource(std::string_view path) {
  const Engine::TextAsset* asset = TavPlugin::Res::UResources::Load<Engine::TextAsset>(path);
  if (asset == nullptr) return std::nullopt;
  return std::string(asset->Text());
}

}  // namespace GameClient
