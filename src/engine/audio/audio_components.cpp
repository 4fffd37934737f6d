#include "engine/audio/audio_components.h"

#include "engine/audio/audio_clip_resources.h"
#include "engine/audio/audio_source.h"

namespace Engine {

void RegisterAudioComponents(ComponentRegistry& registry) {
  // Clips first: a template's AudioSource loads its clip while the template is read.
  RegisterAudioClipLoaders();
  registry.Register<AudioSource>();
}

}  // namespace Engine
