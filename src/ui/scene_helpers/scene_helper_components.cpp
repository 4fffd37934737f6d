/*
 * Makes one Register call for each helper type on the registry the caller passes in, and keeps no
 * state of its own. A new helper needs its header included here and a line of its own in the
 * function.
 */
#include "ui/scene_helpers/scene_helper_components.h"

#include "ui/scene_helpers/animator_check_end.h"
#include "ui/scene_helpers/camera_fly.h"
#include "ui/scene_helpers/dont_destroy_this.h"
#include "ui/scene_helpers/mouse_look.h"
#include "ui/scene_helpers/move.h"
#include "ui/scene_helpers/mul_mat_particle.h"
#include "ui/scene_helpers/pot_sprite.h"
#include "ui/scene_helpers/uv_move.h"

namespace TavUI {

void RegisterSceneHelperComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PotSprite>();
  registry.Register<UVMove>();
  registry.Register<Move>();
  registry.Register<MouseLook>();
  registry.Register<CameraFly>();
  registry.Register<DontDestroyThis>();
  registry.Register<AnimatorCheckEnd>();
  registry.Register<MulMatParticle>();
}

}  // namespace TavUI
