#pragma once
// ShowFPS: a frame-rate label in the lower left corner, "fps 59.94", measured over updateInterval
// seconds of real time. Green from 30 frames a second up, red below. Sizes follow the screen's
// height (640 px is scale 1); the label draws on an overlay canvas of its own, above every other.

#include <string>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"

namespace Engine {
class Text;
}

namespace DovelUtility {

class ShowFPS final : public Engine::Behaviour {
  ENGINE_COMPONENT(ShowFPS)

 public:
  static void Describe(Engine::ComponentDescriptor<ShowFPS>& d) {
    d.Field("fontSize", &ShowFPS::fontSize).Field("updateInterval", &ShowFPS::updateInterval);
  }

  // Where and how the label shows on a screen of the given height, in pixels with y counted down
  // from the top of the screen.
  struct Label {
    int fontSize = 0;
    Engine::Rect rect;
    Engine::Color color;
    std::string text;
  };
  static Label LabelFor(int baseFontSize, float fps, int screenHeight);

  int fontSize = 16;
  float updateInterval = 0.1f;
  float lastInterval = 0.0f;
  int frames = 0;
  float fps = 0.0f;

  // The label as the last frame laid it out.
  const Label& Shown() const { return shown_; }
  Engine::Text* LabelText() const { return text_.Get(); }

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  Label shown_;
  Engine::Handle<Engine::SceneObject> canvas_;
  Engine::Handle<Engine::Text> text_;
};

}  // namespace DovelUtility
