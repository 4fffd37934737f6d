#pragma once
// Hooks audio clips into Resources: ".wav" and ".ogg" files load as AudioClip, so game code asks
// for Resources::Load<AudioClip>("Audio/click"). The clip's path is the resource path and its
// name the last segment ("click"). Call once at start-up, before the first load of a clip.

namespace Engine {

void RegisterAudioClipLoaders();

}  // namespace Engine
