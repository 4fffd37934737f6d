#pragma once
// SliderColors: colours an image by its slider's value, blending along a table of colours (red at
// 0, yellow halfway, green at 1 by default), as a health or progress bar does.

#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace TavUI {

class SliderColors final : public Engine::Behaviour {
  ENGINE_COMPONENT(SliderColors)

 public:
  static void Describe(Engine::ComponentDescriptor<SliderColors>& d) {
    d.Field("target", &SliderColors::target).Field("colors", &SliderColors::colors);
  }

  Engine::Handle<Engine::Image> target;
  std::vector<Engine::Color> colors{
      {1.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}};

  // The table's colour at value (0..1). A value below 0 or past the last colour gives the first;
  // an empty table gives nothing.
  static std::optional<Engine::Color> ColorAt(const std::vector<Engine::Color>& colors, float value);
  void OnValueChanged(float value);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Handle<Engine::Slider> slider_;
  int listener_ = 0;
};

}  // namespace TavUI
