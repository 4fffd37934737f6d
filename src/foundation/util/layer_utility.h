#pragma once
// LayerUtility: layer masks and layer indices (0..31) of scene objects. A mask without a usable
// bit, or a layer index outside 0..31 to set, is refused with an error line.

namespace Engine {
class SceneObject;
}

namespace DovelUtility {

class LayerUtility {
 public:
  LayerUtility() = delete;

  // The mask with only the bit of the layer index taken modulo 32 (32 gives 1, -1 gives bit 31).
  static int GetLayerMaskFromIndex(int index);
  // The index of the mask's highest set bit; -1 with "获取layermask的序号时出错" for a mask of 0 or
  // with bit 31 set (a sign-extending shift never brings that bit down to 1).
  static int GetLayerIndex(int mask);
  // The object's layer becomes GetLayerIndex(mask); a mask without a layer leaves it alone.
  static void SetLayer(Engine::SceneObject& object, int mask);
  // The same on the object and all its descendants.
  static void SetLayerRecursion(Engine::SceneObject& object, int mask);
  static void SetLayerRecursionByIndex(Engine::SceneObject& object, int layerIndex);
};

}  // namespace DovelUtility
