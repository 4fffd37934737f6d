#include "engine/engine_services.h"

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/preferences.h"
#include "engine/time/time.h"
#include "engine/web/web_request_pump.h"

namespace Engine {
namespace {

EngineServices* current = nullptr;

}  // namespace

EngineServices::EngineServices(Runtime& runtime, InputState* input)
    : runtime_(runtime),
      input_(input != nullptr ? input : &Input::Current()),
      previousInput_(Input::SetCurrent(input_)),
      previous_(current) {
  current = this;
  systems_.push_back(runtime_.AddSystem(FramePhase::Input, [this] { input_->BeginFrame(); }));
  systems_.push_back(runtime_.AddSystem(
      FramePhase::LateUpdate, [this] { tweens_.Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); }));
  systems_.push_back(runtime_.AddSystem(FramePhase::Web, [] { WebRequestPump::Default().Pump(); }));
  applicationListener_ = runtime_.AddApplicationListener([](ApplicationEvent event) {
    // Phones kill paused apps without warning: what is not on disk at pause is lost.
    if (event == ApplicationEvent::Pause || event == ApplicationEvent::Quit) {
      // A second instance saves nothing, and said so once when it claimed the data folder.
      if (!Preferences::Default().Save() && CurrentDataFolderRole() != DataFolderRole::Guest)
        Log::Error("[Engine] preferences could not be saved");
    }
  });
}

EngineServices::~EngineServices() {
  for (SystemId id : systems_)
    runtime_.RemoveSystem(id);
  runtime_.RemoveApplicationListener(applicationListener_);
  Input::SetCurrent(previousInput_);
  if (current == this) current = previous_;
}

EngineServices* EngineServices::Current() {
  return current;
}

}  // namespace Engine
