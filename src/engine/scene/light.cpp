/*
 * Keeps one list of enabled lights for all runtimes, and one ambient colour beside it. The list
 * holds plain pointers it does not own, so a light takes itself out when disabled, destroyed or
 * destructed. Forget does nothing for a light not listed, so these may follow one another.
 */
#include "engine/scene/light.h"

#include <algorithm>

#include "engine/object/transform.h"
#include "engine/runtime.h"

namespace Engine {

namespace {

std::vector<Light*>& EnabledLights() {
  static std::vector<Light*> lights;
  return lights;
}

void Forget(Light* light) {
  auto& lights = EnabledLights();
  lights.erase(std::remove(lights.begin(), lights.end(), light), lights.end());
}

Color& Ambient() {
  static Color ambient{0.21f, 0.23f, 0.26f, 1.0f};
  return ambient;
}

}  // namespace

Light::~Light() {
  Forget(this);
}

void Light::OnEnable() {
  // Prevents a second entry, and puts a light enabled again at the end of the order.
  Forget(this);
  EnabledLights().push_back(this);
}

void Light::OnDisable() {
  Forget(this);
}

void Light::OnDestroy() {
  Forget(this);
}

Vector3 Light::Direction() const {
  return GetTransform().Forward();
}

std::vector<Light*> Light::AllEnabled() {
  std::vector<Light*> found;
  for (Light* light : EnabledLights())
    if (&light->GetSceneObject().GetRuntime() == Runtime::Current()) found.push_back(light);
  return found;
}

Color RenderSettings::AmbientLight() {
  return Ambient();
}

void RenderSettings::SetAmbientLight(const Color& color) {
  Ambient() = color;
}

}  // namespace Engine
