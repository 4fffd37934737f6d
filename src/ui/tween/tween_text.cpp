/*
 * Turns a shaped factor into a number and the number into the text on the object. OnUpdate keeps
 * the unrounded mix in `value` and only Format rounds, so rounding never feeds back into the
 * count.
 */
#include "ui/tween/tween_text.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/ui/text.h"

namespace TavUI {

void TweenText::Describe(Engine::ComponentDescriptor<TweenText>& d) {
  d.Inherit<UITweener>()
      .Field("from", &TweenText::from)
      .Field("to", &TweenText::to)
      .Field("digits", &TweenText::digits);
}

// With `digits` 1, 2.34 is scaled to 23.4, rounded to 23 and divided back to 2.3. The step back to
// float matters, since to_chars then writes the short float form.
std::string TweenText::Format(float number, int digits) {
  const double scale = std::pow(10.0, digits);
  // nearbyint keeps the default round-half-to-even mode.
  const auto rounded = static_cast<float>(std::nearbyint(static_cast<double>(number) * scale) / scale);
  // With 0 digits, -0.4 rounds to -0; the comparison with 0 below turns that into plain 0, so no
  // minus sign is shown.
  char buffer[64];
  // The shortest text that reads back as the same number: "2", "2.5", never "2.000000".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded == 0.0f ? 0.0f : rounded);
  return std::string(buffer, result.ptr);
}

void TweenText::OnUpdate(float factor, bool /*isFinished*/) {
  value = from + (to - from) * factor;
  Engine::Text* text = GetComponent<Engine::Text>();
  if (text == nullptr) {
    Engine::Log::Error("Text null");
    return;
  }
  text->SetText(Format(value, digits));
}

TweenText* TweenText::Begin(Engine::Text& text, float duration, float delay, float from, float to) {
  TweenText* tween = UITweener::Begin<TweenText>(text.GetSceneObject(), duration);
  if (tween == nullptr) return nullptr;
  tween->from = from;
  tween->to = to;
  tween->delay = delay;
  tween->LandAtEndIfInstant(duration);
  return tween;
}

}  // namespace TavUI
