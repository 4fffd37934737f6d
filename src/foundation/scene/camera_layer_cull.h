#pragma once
// CameraLayerCull: per-layer cull distances for the camera on its object, set once when it starts.
// Layers without an entry keep 0, which the camera reads as its far plane; Bias scales every
// distance (a lower-end device can pull all of them in at once).

#include <vector>

#include "engine/object/component_registry.h"
#include "foundation/util/singleton.h"

namespace DovelUtility {

struct LayerCullData {
  int Layer = 0;
  int Distance = 0;
};

}  // namespace DovelUtility

// Read from a file as {"Layer": 8, "Distance": 40}.
template <>
struct Engine::TemplateValue<DovelUtility::LayerCullData> {
  static bool Read(const Json::JToken& token, DovelUtility::LayerCullData& out, TemplateReadContext& context,
                   const FieldOptions& options);
};

namespace DovelUtility {

class CameraLayerCull final : public Singleton<CameraLayerCull> {
  ENGINE_COMPONENT(CameraLayerCull)

 public:
  static void Describe(Engine::ComponentDescriptor<CameraLayerCull>& d) {
    d.Field("LayerCull", &CameraLayerCull::LayerCull);
  }

  std::vector<LayerCullData> LayerCull;
  inline static float Bias = 1.0f;

  // The 32 distances Start gives the camera: later entries for a layer win; entries outside the
  // 32 layers are logged and left out.
  std::vector<float> CullDistances() const;

 protected:
  void Start() override;
};

}  // namespace DovelUtility
