/*
 * Start finds the slider on its own object, settles which image to colour, subscribes to the
 * slider and paints the current value once. From then on each change runs through OnValueChanged
 * to ColorAt. The listener captures this, so OnDestroy has to remove it before the component goes
 * away.
 */
#include "ui/widgets/slider_colors.h"

#include <cmath>

#include "engine/log.h"

namespace TavUI {

std::optional<Engine::Color> SliderColors::ColorAt(const std::vector<Engine::Color>& colors, float value) {
  const int n = static_cast<int>(colors.size());
  if (n == 0 || !std::isfinite(value)) return n == 0 ? std::nullopt : std::optional(colors[0]);
  const float x = static_cast<float>(n - 1) * value;
  // With three colours, 0.25 gives x = 0.5: index 0, t = 0.5. Flooring turns -0.2 into -1, which
  // the check below rejects, where a plain cast would give 0.
  const float floorX = std::floor(x);
  // Below the table (a slider whose range starts under 0) there is no colour to blend from.
  if (floorX < 0.0f || floorX >= static_cast<float>(n)) return colors[0];
  const int a = static_cast<int>(floorX);
  // At value 1, x is n - 1: the last colour has no successor and is returned unblended.
  if (a + 1 < n) {
    const float t = x - floorX;
    const Engine::Color& from = colors[a];
    const Engine::Color& to = colors[a + 1];
    return Engine::Color{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                         from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
  }
  return colors[a];
}

void SliderColors::OnValueChanged(float value) {
  Engine::Image* image = target.Get();
  if (image == nullptr) return;
  if (std::optional<Engine::Color> color = ColorAt(colors, value)) image->SetColor(*color);
}

void SliderColors::Start() {
  Engine::Slider* slider = GetComponent<Engine::Slider>();
  if (slider == nullptr) {
    Engine::Log::Error("Slider null");
    return;
  }
  slider_ = Engine::Handle<Engine::Slider>(slider);
  if (target.Get() == nullptr)
    target = Engine::Handle<Engine::Image>(slider->GetComponentInChildren<Engine::Image>());
  listener_ = slider->OnValueChanged().AddListener([this](float value) { OnValueChanged(value); });
  OnValueChanged(slider->Value());
}

void SliderColors::OnDestroy() {
  if (Engine::Slider* slider = slider_.Get()) slider->OnValueChanged().RemoveListener(listener_);
}

}  // namespace TavUI
