/*
 * Holds the one process-wide loader that ResourceSource::Load consults.
 */
#include "engine/resources/resource_source.h"

#include <utility>

namespace Engine {
namespace {

// A function-local static is built on first use, so Install works even during static
// initialization.
ResourceSource::Loader& InstalledLoader() {
  static ResourceSource::Loader loader;
  return loader;
}

}  // namespace

void ResourceSource::Install(Loader loader) {
  InstalledLoader() = std::move(loader);
}

bool ResourceSource::Installed() {
  return static_cast<bool>(InstalledLoader());
}

// Calling an empty std::function throws, so Load checks Installed first.
Resource* ResourceSource::LoadKind(std::string_view path, const ResourceKind& kind) {
  return InstalledLoader()(path, kind);
}

}  // namespace Engine
