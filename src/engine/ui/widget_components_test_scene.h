#pragma once
// A scene for the widget tests: a 400 x 400 pixel overlay canvas (one unit a pixel, placements
// from the screen's bottom-left), a graphic raycaster, an event system fed by a scripted input,
// and the canvas update in the frame. Header-only, for *_test.cpp files.

#include <string>

#include "engine/events/event_system.h"
#include "engine/input/input.h"
#include "engine/input/input_scripted.h"
#include "engine/input/input_state.h"
#include "engine/runtime.h"
#include "engine/ui/canvas_update_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/ui_test_scene.h"

namespace Engine::Testing {

class WidgetScene {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  WidgetScene() {
    input_.AddSource(script_);
    runtime_.AddSystem(FramePhase::Input, [this] { input_.BeginFrame(); });
    canvas_ = MakeCanvas(runtime_, "Canvas", 400, 400);
    canvas_->GetSceneObject().AddComponent<GraphicRaycaster>();
    events_ = runtime_.CreateObject("EventSystem")->AddComponent<EventSystem>();
  }
  ~WidgetScene() {
    input_.RemoveSource(script_);
    Screen::Reset();
  }
  WidgetScene(const WidgetScene&) = delete;
  WidgetScene& operator=(const WidgetScene&) = delete;

  Runtime& GetRuntime() { return runtime_; }
  SceneObject* Root() { return &canvas_->GetSceneObject(); }
  EventSystem& Events() { return *events_; }
  ScriptedInput& Script() { return script_; }

  // A rect object under parent (the canvas when null), placed from its parent's bottom-left.
  SceneObject* AddRect(const std::string& name, Rect placement, SceneObject* parent = nullptr) {
    return MakeRect(runtime_, name, parent != nullptr ? parent : Root(), placement);
  }
  // The same with an image on it, so that it can be hit.
  Image* AddImage(const std::string& name, Rect placement, SceneObject* parent = nullptr) {
    return MakeImage(runtime_, name, parent != nullptr ? parent : Root(), placement);
  }

  void Frames(int count) { runtime_.RunFrames(count, kFrame); }
  // Plays the script to its end and one frame more.
  void PlayScript() {
    for (int guard = 0; guard < 600 && !script_.Finished(); ++guard)
      Frames(1);
    Frames(1);
  }
  void Tap(Vector2 point) {
    script_.Tap(point);
    PlayScript();
  }
  void Drag(Vector2 from, Vector2 to, int frames) {
    script_.Drag(from, to, frames);
    PlayScript();
  }

 private:
  Runtime runtime_;
  InputState input_;
  ScopedCurrentInput current_{input_};
  ScriptedInput script_;
  CanvasUpdateSystem updates_{runtime_};
  Canvas* canvas_ = nullptr;
  EventSystem* events_ = nullptr;
};

}  // namespace Engine::Testing
