#pragma once
// Light: a directional light, shining along its object's forward (+Z) from infinitely far away.
// The renderer uses up to kMaxLights enabled lights, brightest first, plus the ambient colour of
// RenderSettings.

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/component_registry.h"

namespace Engine {

class Light : public Behaviour {
  ENGINE_COMPONENT(Light)

 public:
  // What a template may set, under the field names below.
  static void Describe(ComponentDescriptor<Light>& d) {
    d.Field("color", &Light::color).Field("intensity", &Light::intensity);
  }

  static constexpr int kMaxLights = 4;

  Light() = default;
  Light(const Light&) = default;
  ~Light() override;

  Color color = Color::white;
  float intensity = 1.0f;

  // The direction the light travels, unit length (its transform's forward).
  Vector3 Direction() const;

  // Enabled lights on active objects of the current runtime, in the order they were enabled.
  static std::vector<Light*> AllEnabled();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

// Scene-wide lighting settings.
class RenderSettings {
 public:
  // The light every lit surface gets from all sides; dark grey unless set.
  static Color AmbientLight();
  static void SetAmbientLight(const Color& color);
};

}  // namespace Engine
