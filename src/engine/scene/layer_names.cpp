/*
 * Turns a JSON list of names into a table of 32 slots and searches it by name or index. Current()
 * holds one shared table and refills it through Parse or Defaults when the resources folder
 * changes. Parse gives up the whole text for the built-in table when it finds no list, but drops
 * just the entry when a single name is bad.
 */
#include "engine/scene/layer_names.h"

#include <filesystem>
#include <optional>

#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_asset.h"
#include "foundation/json/j_array.h"
#include "foundation/json/j_object.h"
#include "foundation/json/j_token.h"

namespace Engine {

namespace Json = TavPlugin::Data::Json;

namespace {

constexpr std::string_view kLayersResource = "Settings/Layers";

}  // namespace

LayerNames LayerNames::Defaults() {
  LayerNames table;
  table.names_[0] = "Default";
  table.names_[1] = "TransparentFX";
  table.names_[2] = "Ignore Raycast";
  table.names_[4] = "Water";
  table.names_[5] = "UI";
  table.names_[8] = "Match";
  table.names_[9] = "Demo";
  return table;
}

LayerNames LayerNames::Parse(std::string_view text, std::string_view source) {
  Json::JTokenPtr parsed;
  try {
    parsed = Json::JToken::Parse(text);
  } catch (const std::exception& error) {
    Log::Error("[Layers] {} is not valid JSON ({}); the built-in layer names are used", source, error.what());
    return Defaults();
  }
  const Json::JArrayPtr list = parsed ? (*parsed)["layers"]->GetArray() : nullptr;
  if (!list) {
    Log::Error("[Layers] {} has no \"layers\" list; the built-in layer names are used", source);
    return Defaults();
  }
  LayerNames table;
  const auto& items = list->Items();
  for (std::size_t index = 0; index < items.size(); ++index) {
    const Json::JToken& item = *items[index];
    // Stopping here keeps the write below inside the array and logs one error however many entries
    // follow.
    if (index >= kLayerCount) {
      Log::Error("[Layers] {}: only 32 layers exist; entries from index 32 on are left out", source);
      break;
    }
    if (!item.IsString()) {
      Log::Error("[Layers] {}: the name of layer {} is not a string; the layer has no name", source, index);
      continue;
    }
    const std::string& name = item.AsString();
    if (name.empty()) continue;
    // The search sees the slots filled so far, so the lower index wins: with "Board" at 1 and 2,
    // slot 2 stays unnamed.
    if (const int taken = table.IndexOf(name); taken >= 0) {
      Log::Error("[Layers] {}: \"{}\" names layers {} and {}; layer {} keeps it", source, name, taken, index,
                 taken);
      continue;
    }
    table.names_[index] = name;
  }
  return table;
}

const LayerNames& LayerNames::Current() {
  static std::optional<std::filesystem::path> readFrom;
  static LayerNames table = Defaults();
  const std::filesystem::path folder = Application::ResourcesFolder();
  // An empty optional differs from every path, so the first call reads too.
  if (readFrom != folder) {
    // Recorded before loading, so a bad file is logged once per folder and not at every lookup.
    readFrom = folder;
    const TextAsset* file =
        Resources::Exists(kLayersResource) ? Resources::Load<TextAsset>(kLayersResource) : nullptr;
    table = file != nullptr ? Parse(file->Text(), kLayersResource) : Defaults();
  }
  // Callers share this one object: a reference kept from an earlier call shows the new names after
  // a folder change.
  return table;
}

int LayerNames::IndexOf(std::string_view name) const {
  // Unnamed slots hold empty strings, so a search for "" would otherwise find the first of them,
  // index 3 in the built-in table.
  if (name.empty()) return -1;
  for (int index = 0; index < kLayerCount; ++index) {
    if (names_[static_cast<std::size_t>(index)] == name) return index;
  }
  return -1;
}

const std::string& LayerNames::NameOf(int index) const {
  static const std::string none;
  if (index < 0 || index >= kLayerCount) return none;
  return names_[static_cast<std::size_t>(index)];
}

}  // namespace Engine
