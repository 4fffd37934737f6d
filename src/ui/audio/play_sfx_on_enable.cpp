/*
 * Hands clip to the static AudioManager::PlaySfx from the enable hook.
 */
#include "ui/audio/play_sfx_on_enable.h"

#include "ui/audio/audio_manager.h"

void PlaySfxOnEnable::OnEnable() {
  AudioManager::PlaySfx(clip);
}
