#include "foundation/localization/l_resources.h"

namespace TavPlugin::Localization {

Engine::StreamingAsset LResources::LoadStreamingAsset(std::string_view path) {
  Engine::StreamingAsset localized =
      Res::UResources::LoadStreamingAsset(Localization::ConvertAssetPath(path));
  if (localized.Ok()) return localized;
  return Res::UResources::LoadStreamingAsset(path);
}

void LResources::LoadStreamingAssetAsync(std::string_view path,
                                         std::function<void(const Engine::StreamingAsset&)> done) {
  Res::UResources::LoadStreamingAssetAsync(
      Localization::ConvertAssetPath(path),
      [plain = std::string(path), done = std::move(done)](const Engine::StreamingAsset& localized) {
        if (localized.Ok()) {
          if (done) done(localized);
          return;
        }
        Res::UResources::LoadStreamingAssetAsync(plain, done);
      });
}

std::optional<std::filesystem::path> LResources::ReqFile(std::string_view path) {
  if (auto localized = Res::UResources::ReqFile(Localization::ConvertAssetPath(path))) return localized;
  return Res::UResources::ReqFile(path);
}

}  // namespace TavPlugin::Localization
