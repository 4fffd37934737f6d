#pragma once
// A running engine with scripted input and the focus manager, for the focus tests: roots and
// items are plain rect objects laid out by anchored position (no canvas needed for positions).

#include <string>
#include <vector>

#include "engine/engine_services.h"
#include "engine/input/input_scripted.h"
#include "engine/input/input_state.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"
#include "engine/runtime.h"
#include "ui/focus/focus_item.h"
#include "ui/focus/focus_manager.h"
#include "ui/focus/focus_root.h"

namespace TavPlugin::Focus::Testing {

struct FocusRig {
  Engine::InputState input;
  Engine::ScriptedInput script;
  Engine::Runtime runtime;
  Engine::EngineServices services{runtime, &input};
  FocusManager* manager = nullptr;
  float dt = 1.0f / 60.0f;

  explicit FocusRig(bool enable = true) {
    input.AddSource(script);
    manager = &FocusManager::Ins();
    manager->SetEnable(enable);
  }
  ~FocusRig() { input.RemoveSource(script); }
  FocusRig(const FocusRig&) = delete;
  FocusRig& operator=(const FocusRig&) = delete;

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      runtime.Step(dt);
  }
  // Presses and releases key over two frames.
  void Press(Engine::KeyCode key) {
    script.KeyPress(key);
    Step(2);
  }

  static Engine::SceneObject* Rect(const std::string& name, Engine::SceneObject* parent,
                                   Engine::Vector2 position, Engine::Vector2 size = {100.0f, 100.0f}) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name, Engine::TransformKind::Rect);
    if (parent != nullptr) object->SetParent(parent, false);
    Engine::RectTransform* rect = object->GetRectTransform();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
  }
  static FocusRoot* Root(const std::string& name, int priority = 0, int layer = 0) {
    auto* root = Rect(name, nullptr, {0.0f, 0.0f}, {1000.0f, 1000.0f})->AddComponent<FocusRoot>();
    root->PriorityLevel = priority;
    root->RootLayer = layer;
    return root;
  }
  template <typename T = FocusItem>
  static T* Item(FocusRoot* root, const std::string& name, Engine::Vector2 position) {
    return Rect(name, &root->GetSceneObject(), position)->AddComponent<T>();
  }
  // Steps until the items made so far have registered and the focus was chosen.
  void Settle() { Step(4); }
  std::string Current() const {
    const FocusItem* item = manager->CurrentFocusItem();
    return item != nullptr ? item->Name() : "none";
  }
};

}  // namespace TavPlugin::Focus::Testing
