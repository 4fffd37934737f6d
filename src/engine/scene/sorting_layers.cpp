/*
 * Keeps the process-wide list of layer names and turns a name into its signed distance from
 * "Default". Set and Reset both leave "Default" in the list, which ValueOf relies on when it
 * measures from there.
 */
#include "engine/scene/sorting_layers.h"

#include <algorithm>

#include "engine/log.h"

namespace Engine {
namespace {

// A function-local static, so the list is ready even for a call made during static initialisation.
std::vector<std::string>& LayerList() {
  static std::vector<std::string> names{"Default"};
  return names;
}

}  // namespace

void SortingLayers::Set(std::vector<std::string> namesInDrawOrder) {
  std::vector<std::string> unique;
  for (std::string& name : namesInDrawOrder) {
    if (std::find(unique.begin(), unique.end(), name) != unique.end()) {
      Log::Error("[UI] SortingLayers: layer '{}' listed twice; the second is dropped", name);
      continue;
    }
    // The first mention of a name decides its place.
    unique.push_back(std::move(name));
  }
  if (std::find(unique.begin(), unique.end(), "Default") == unique.end()) {
    Log::Error("[UI] SortingLayers: the list has no 'Default' layer; it is put first");
    unique.insert(unique.begin(), "Default");
  }
  LayerList() = std::move(unique);
}

const std::vector<std::string>& SortingLayers::Names() {
  return LayerList();
}

bool SortingLayers::Exists(std::string_view name) {
  const auto& names = LayerList();
  return std::find(names.begin(), names.end(), name) != names.end();
}

int SortingLayers::ValueOf(std::string_view name) {
  const auto& names = LayerList();
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return 0;
  // With {"Background", "Default", "Effects"}, "Effects" is at 2 and "Default" at 1, giving 1;
  // "Background" gives 0 - 1 = -1.
  const auto defaultLayer = std::find(names.begin(), names.end(), "Default");
  return static_cast<int>(found - names.begin()) - static_cast<int>(defaultLayer - names.begin());
}

void SortingLayers::Reset() {
  LayerList() = {"Default"};
}

}  // namespace Engine
