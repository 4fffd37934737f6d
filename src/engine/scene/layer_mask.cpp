/*
 * Answers from whichever table LayerNames::Current() returns at each call, so nothing is cached
 * here.
 */
#include "engine/scene/layer_mask.h"

#include "engine/log.h"
#include "engine/scene/layer_names.h"

namespace Engine {

int LayerMask::NameToLayer(std::string_view name) {
  return LayerNames::Current().IndexOf(name);
}

std::string LayerMask::LayerToName(int layer) {
  return LayerNames::Current().NameOf(layer);
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  std::uint32_t bits = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    if (layer < 0) {
      Log::Error("[Layers] No layer is named \"{}\"; it adds nothing to the mask", name);
      continue;
    }
    // IndexOf returns at most 31, so the shift stays within 32 bits. Layers 8 and 9 give 0x100 |
    // 0x200 = 0x300.
    bits |= 1u << static_cast<unsigned>(layer);
  }
  return bits;
}

}  // namespace Engine
