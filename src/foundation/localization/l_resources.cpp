/*
 * Each load builds the language's path at the moment of the call, tries it through UResources and
 * falls back to the caller's own path.
 */
#include "foundation/localization/l_resources.h"

namespace TavPlugin::Localization {

Engine::Resource* LResources::LoadKind(std::string_view path, const Engine::ResourceKind& kind) {
  const std::string localized = Localization::ConvertAssetPath(path);
  if (Res::UResources::Exists(localized)) {
    // A file that exists may still fail to load as this kind; the plain path then gets its turn.
    if (Engine::Resource* found = Res::UResources::LoadKind(localized, kind)) return found;
  }
  return Res::UResources::LoadKind(path, kind);
}

void InstallLocalizedResourceSource() {
  // The folder is looked up inside LoadKind, so one installation also serves later language
  // changes.
  Engine::ResourceSource::Install(&LResources::LoadKind);
}

Engine::StreamingAsset LResources::LoadStreamingAsset(std::string_view path) {
  Engine::StreamingAsset localized =
      Res::UResources::LoadStreamingAsset(Localization::ConvertAssetPath(path));
  if (localized.Ok()) return localized;
  return Res::UResources::LoadStreamingAsset(path);
}

void LResources::LoadStreamingAssetAsync(std::string_view path,
                                         std::function<void(const Engine::StreamingAsset&)> done) {
  // The callback may outlive the caller's view, so it keeps its own copy of the plain path for the
  // second try.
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
