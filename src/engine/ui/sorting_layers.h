#pragma once
// SortingLayers: the named layers canvases sort by before their sorting order. The list is in
// draw order; a layer's value is its distance from "Default" (negative for layers drawn before
// it). Process-wide, set once at start by the game (main thread).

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
};

}  // namespace Engine
