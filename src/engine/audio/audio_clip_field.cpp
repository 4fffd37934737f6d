/*
 * Turns a template's clip path into a loaded clip, reporting a wrong type or an unknown path
 * through the read context.
 */
#include "engine/audio/audio_clip_field.h"

#include "engine/resources/resources.h"

namespace Engine::TemplateValues {

bool ReadAudioClip(const Json::JToken& token, const AudioClip*& out, TemplateReadContext& context) {
  // null counts as a successful read; on a failed one, out keeps the value it had.
  if (token.IsNull()) {
    out = nullptr;
    return true;
  }
  if (!token.IsString()) {
    context.Error("must be an audio clip's resource path");
    return false;
  }
  const AudioClip* clip = Resources::Load<AudioClip>(token.AsString());
  if (clip == nullptr) {
    context.Error(fmt::format("no audio clip '{}'", token.AsString()));
    return false;
  }
  out = clip;
  return true;
}

}  // namespace Engine::TemplateValues
