#pragma once
// Registers the audio components, so that templates and scene files may name them (AudioSource,
// see its Describe), and the loaders of audio clips (engine/audio/audio_clip_resources.h).
//
// Call once at start-up, before the first template is read; calling again does no harm.

#include "engine/object/component_registry.h"

namespace Engine {

void RegisterAudioComponents(ComponentRegistry& registry = ComponentRegistry::Global());

}  // namespace Engine
