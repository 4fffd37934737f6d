/*
 * Enters the scene components into the registry passed in, one Register call for each type, so
 * that templates and scenes can carry them. A component added to this set needs both its include
 * and its own Register line here.
 */
#include "foundation/scene/scene_utility_components.h"

#include "foundation/scene/auto_destroy.h"
#include "foundation/scene/camera_layer_cull.h"
#include "foundation/scene/common_player_setting.h"
#include "foundation/scene/destroy_on_awake.h"
#include "foundation/scene/editor_markers.h"
#include "foundation/scene/load_prefab_on_awake.h"
#include "foundation/scene/rotate.h"
#include "foundation/scene/show_fps.h"
#include "foundation/scene/static_batch_this.h"

namespace DovelUtility {

void RegisterSceneUtilityComponents(Engine::ComponentRegistry& registry) {
  registry.Register<AutoDestroy>();
  registry.Register<CameraLayerCull>();
  registry.Register<CommonPlayerSetting>();
  registry.Register<DestroyOnAwake>();
  registry.Register<LoadPrefabOnAwake>();
  registry.Register<ShowFPS>();
  registry.Register<StaticBatchThis>();
  registry.Register<Rotate>();
  // The marker types do nothing, yet are registered so that data carrying them still finds a known
  // type.
  registry.Register<CubeGizmos>();
  registry.Register<SphereGizmos>();
  registry.Register<ShowGizmosIcon>();
  registry.Register<SampleAnimation>();
}

}  // namespace DovelUtility
