/*
 * Registers SettingToggle together with the four other audio component types in the registry
 * passed in, which is the global one unless the caller names another.
 */
#include "ui/audio/ui_audio_components.h"

#include "ui/audio/audio_manager.h"
#include "ui/audio/audio_player.h"
#include "ui/audio/auto_audio_btn.h"
#include "ui/audio/play_sfx_on_enable.h"
#include "ui/audio/setting_toggle.h"

void RegisterUiAudioComponents(Engine::ComponentRegistry& registry) {
  registry.Register<AudioPlayer>();
  registry.Register<AudioManager>();
  registry.Register<AutoAudioBtn>();
  registry.Register<PlaySfxOnEnable>();
  registry.Register<SettingToggle>();
}
