#pragma once
// SortingLayers: the named layers canvases and mesh renderers sort by before their sorting
// order. The list is in draw order; a layer's value is its distance from "Default" (negative for
// layers drawn before it). Process-wide, set once at start by the game (main thread).

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SortingLayers {
 public:
  // Replaces the layer list. A list without "Default" gets it prepended (logged); duplicates are
  // logged and dropped.
  static void Set(std::vector<std::string> namesInDrawOrder);
  static const std::vector<std::string>& Names();
  static bool Exists(std::string_view name);
  // The layer's value; 0 (Default) for an unknown name.
  static int ValueOf(std::string_view name);
  // Back to the single "Default" layer.
  static void Reset();

  // One number that orders by layer value, then by order: what canvases and renderers compare,
  // so an effect given a canvas's layer and order sorts exactly where that canvas does.
  static constexpr long long SortKey(int layerValue, int order) {
    // Layer in the high half, order (shifted to be non-negative) in the low half.
    return static_cast<long long>(layerValue) * 0x100000000LL + static_cast<long long>(order) + 0x80000000LL;
  }
};

}  // namespace Engine
