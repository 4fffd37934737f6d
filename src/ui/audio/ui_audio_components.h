#pragma once
// Registers the game's audio components, so templates may name them: AudioPlayer, AudioManager,
// AutoAudioBtn and PlaySfxOnEnable. Needs the engine's audio components (AudioSource) beside it.
//
// Call once at start-up, before the first template is read; calling again does no harm.

#include "engine/object/component_registry.h"

void RegisterUiAudioComponents(Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Global());
