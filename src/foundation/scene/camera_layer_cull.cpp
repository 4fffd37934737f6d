/*
 * Turns a list of layer and distance pairs into one float per engine layer and copies the result
 * to the camera on the same object. The JSON reader fills the entries, CullDistances folds them
 * into a full table, and Start writes that table once. A later change to the list or to Bias
 * therefore does not reach the camera by itself.
 */
#include "foundation/scene/camera_layer_cull.h"

#include "engine/log.h"
#include "engine/scene/camera.h"

bool Engine::TemplateValue<DovelUtility::LayerCullData>::Read(const Json::JToken& token,
                                                              DovelUtility::LayerCullData& out,
                                                              TemplateReadContext& context,
                                                              const FieldOptions& options) {
  if (!token.IsObject()) {
    context.Error("a layer cull entry is an object with \"Layer\" and \"Distance\"");
    return false;
  }
  // Parsed into a local, so out stays untouched when either field fails; a missing key keeps its
  // default of 0.
  DovelUtility::LayerCullData value;
  if (auto layer = token["Layer"]; layer && !TemplateValue<int>::Read(*layer, value.Layer, context, options))
    return false;
  if (auto distance = token["Distance"];
      distance && !TemplateValue<int>::Read(*distance, value.Distance, context, options))
    return false;
  out = value;
  return true;
}

namespace DovelUtility {

std::vector<float> CameraLayerCull::CullDistances() const {
  std::vector<float> distances(Engine::kLayerCount, 0.0f);
  for (const LayerCullData& entry : LayerCull) {
    // Must come before the cast to size_t, which would turn -1 into a huge index.
    if (entry.Layer < 0 || entry.Layer >= Engine::kLayerCount) {
      Engine::Log::Error("[CameraLayerCull] layer {} on '{}' is not one of the {} layers; skipped",
                         entry.Layer, Name(), Engine::kLayerCount);
      continue;
    }
    distances[static_cast<size_t>(entry.Layer)] = Bias * static_cast<float>(entry.Distance);
  }
  return distances;
}

void CameraLayerCull::Start() {
  Engine::Camera* camera = GetComponent<Engine::Camera>();
  if (camera == nullptr) {
    Engine::Log::Warning("[CameraLayerCull] '{}' has no camera", Name());
    return;
  }
  const std::vector<float> distances = CullDistances();
  // Layers without an entry are written too, so their 0 replaces whatever the camera held.
  for (size_t layer = 0; layer < distances.size(); ++layer)
    camera->layerCullDistances[layer] = distances[layer];
}

}  // namespace DovelUtility
