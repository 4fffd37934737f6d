/*
 * Passes a finished click on to the static AudioManager::PlaySfx and keeps no state.
 */
#include "ui/audio/auto_audio_btn.h"

#include "ui/audio/audio_manager.h"

void AutoAudioBtn::OnPointerClick(Engine::PointerEventData& /*eventData*/) {
  AudioManager::PlaySfx(AudioClipPath);
}
