#pragma once
// Audio clip fields of templates (an AudioSource's "clip"): the clip's resource path, loaded
// when the template is read ("Audio/Click" is resources/Audio/Click.wav or .ogg). Resources
// keeps the clip, as AudioSource expects of its clips. null leaves the field without a clip.

#include "engine/audio/audio_clip.h"
#include "engine/templates/template_value.h"

namespace Engine {

namespace TemplateValues {
bool ReadAudioClip(const Json::JToken& token, const AudioClip*& out, TemplateReadContext& context);
}

template <>
struct TemplateValue<const AudioClip*> {
  static bool Read(const Json::JToken& token, const AudioClip*& out, TemplateReadContext& context,
                   const FieldOptions&) {
    return TemplateValues::ReadAudioClip(token, out, context);
  }
};

}  // namespace Engine
