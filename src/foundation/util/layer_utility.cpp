#include "foundation/util/layer_utility.h"

#include "engine/log.h"
#include "engine/object/scene_object.h"

namespace DovelUtility {

namespace {

constexpr int kLayerCount = 32;

bool IsLayerIndex(int index) {
  return index >= 0 && index < kLayerCount;
}

void SetLayerOfSubtree(Engine::SceneObject& object, int layerIndex) {
  object.SetLayer(layerIndex);
  for (int i = 0; i < object.ChildCount(); ++i)
    SetLayerOfSubtree(*object.GetChild(i), layerIndex);
}

}  // namespace

int LayerUtility::GetLayerMaskFromIndex(int index) {
  // The shift count wraps modulo 32, as a 32-bit shift instruction's does, so an index of 32
  // names layer 0 and -1 layer 31; a plain C++ shift by 32 or more would be undefined.
  return static_cast<int>(1u << (static_cast<unsigned>(index) & 31u));
}

int LayerUtility::GetLayerIndex(int mask) {
  for (int i = 0; i < kLayerCount; ++i) {
    // Sign-extending, so a mask with bit 31 never shifts down to 1.
    if ((mask >> i) == 1) return i;
  }
  Engine::Log::Error("获取layermask的序号时出错");
  return -1;
}

void LayerUtility::SetLayer(Engine::SceneObject& object, int mask) {
  const int index = GetLayerIndex(mask);
  if (IsLayerIndex(index)) object.SetLayer(index);
}

void LayerUtility::SetLayerRecursion(Engine::SceneObject& object, int mask) {
  const int index = GetLayerIndex(mask);
  if (IsLayerIndex(index)) SetLayerOfSubtree(object, index);
}

void LayerUtility::SetLayerRecursionByIndex(Engine::SceneObject& object, int layerIndex) {
  if (!IsLayerIndex(layerIndex)) {
    Engine::Log::Error("[LayerUtility] Layer index {} is outside 0..31; the layers are left alone",
                       layerIndex);
    return;
  }
  SetLayerOfSubtree(object, layerIndex);
}

}  // namespace DovelUtility
