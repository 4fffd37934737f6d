#pragma once
// CommonTip: the toast. Show puts a short text on the tip stack, fades it in, holds it and fades
// it out on unscaled time, so it also shows while the game is paused. A second Show while one is
// up replaces the text at once and starts the fade over; the replaced fade never hides it.
//
//   CommonTip::Show("金币不足");

#include <string>

#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/tween/sequence_handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "foundation/util/singleton.h"

namespace TavUI {

class CommonTip final : public Singleton<CommonTip> {
  ENGINE_COMPONENT(CommonTip)

 public:
  static void Describe(Engine::ComponentDescriptor<CommonTip>& d) {
    d.Field("CanvasGroup", &CommonTip::canvasGroup).Field("Content", &CommonTip::content);
  }

  // The template the tip stack spawns the toast from.
  static constexpr const char* kTemplate = "UI/CommonTip";
  static constexpr float kFadeInSeconds = 0.2F;
  static constexpr float kHoldSeconds = 1.2F;
  static constexpr float kFadeOutSeconds = 0.6F;

  // Without a tip stack (a scene with no UI) the text is logged and nothing shows.
  static void Show(const std::string& text);

  Engine::Handle<Engine::CanvasGroup> canvasGroup;
  Engine::Handle<Engine::Text> content;

 protected:
  void OnDestroy() override;

 private:
  void Play(const std::string& text);

  Engine::SequenceHandle se_;
};

}  // namespace TavUI
