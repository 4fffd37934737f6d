#pragma once
// LayerNames: which of the 32 object layers carries which name ("Default" is 0, "UI" 5, the
// board's "Match" 8 and the home page's falling "Demo" 9). Game code asks by name through
// LayerMask (engine/scene/layer_mask.h); templates may name a layer instead of giving its number.
//
// The table is data: resources/Settings/Layers.json lists the names by index, like Unity's tag
// manager, and an index left out or given as "" has no name:
//
//   {"layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Match", "Demo"]}
//
// Without that file (a test's resources folder) the built-in table above is used, so layer
// names never depend on a file being present. Main thread.

#include <array>
#include <string>
#include <string_view>

namespace Engine {

class LayerNames {
 public:
  static constexpr int kLayerCount = 32;

  // The built-in table.
  static LayerNames Defaults();
  // The table a Layers.json text describes. Text that is no such table gives the built-in one;
  // a name that is no string, a name given twice (the first index keeps it) and entries beyond
  // index 31 are left out. Each problem is logged with source.
  static LayerNames Parse(std::string_view text, std::string_view source);
  // The table of the current resources folder ("Settings/Layers", else the built-in one), read
  // once per folder.
  static const LayerNames& Current();

  // The index carrying the name (exact spelling), or -1.
  int IndexOf(std::string_view name) const;
  // The name of the index; empty for an unnamed index or one outside 0..31.
  const std::string& NameOf(int index) const;

 private:
  std::array<std::string, kLayerCount> names_;
};

}  // namespace Engine
