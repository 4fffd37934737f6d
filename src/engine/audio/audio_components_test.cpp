// Audio sources in templates: the clip by resource path and the settings, with clip loaders
// registered by the same call.

#include "engine/audio/audio_components.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/resources/resource_test_folder.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

// One frame of 16-bit mono at 8 kHz.
const std::string kClickWav(
    "RIFF\x26\0\0\0WAVEfmt "
    "\x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0data\x02\0\0\0\0\x40",
    46);

// Writes a template and its clip to disk, loads the template and reads each setting back from the
// component that was built.
TEST(AudioComponentsTest, ASourceTakesItsClipByPathAndItsSettings) {
  Runtime runtime;
  TestResourceFolder folder;
  folder.Write("Audio/click.wav", kClickWav);
  // The clip is named by its resource path, without the folder's root or the .wav ending.
  folder.Write("Button.json", R"({"template": {"components": [{"class": "AudioSource", "fields": {
    "clip": "Audio/click", "volume": 0.4, "pitch": 1.5, "loop": true, "mute": true, "playOnAwake": false}}]}})");
  RegisterAudioComponents();
  RegisterAudioComponents();  // a second call changes nothing
  // Capturing starts after the registrations, so the check for no lines covers the template's load
  // alone.
  LogCapture log;
  const SceneObject* button = Resources::Load<SceneObject>("Button");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(log.Lines().empty());
  const AudioSource* source = button->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  ASSERT_NE(source->Clip(), nullptr);
  EXPECT_EQ(source->Clip()->Name(), "click");
  // 0.4 has no exact binary form, so the comparison allows a few units of rounding.
  EXPECT_FLOAT_EQ(source->Volume(), 0.4f);
  EXPECT_FLOAT_EQ(source->Pitch(), 1.5f);
  EXPECT_TRUE(source->Loop());
  EXPECT_TRUE(source->Mute());
  EXPECT_FALSE(source->PlayOnAwake());
  // Looks the class up by the name templates use and checks that these methods can be found by
  // name as well.
  const ComponentClass* described = ComponentRegistry::Global().Find("AudioSource");
  ASSERT_NE(described, nullptr);
  for (const char* method : {"Play", "Stop", "Pause", "UnPause"})
    EXPECT_NE(described->FindMethod(method), nullptr) << method;
}

// A bad clip path must not cost the whole object: the template still loads, its AudioSource exists
// and just the clip is null.
TEST(AudioComponentsTest, AMissingClipIsLoggedAndTheSourceStaysWithout) {
  Runtime runtime;
  TestResourceFolder folder;
  folder.Write(
      "Button.json",
      R"({"template": {"components": [{"class": "AudioSource", "fields": {"clip": "Audio/none"}}]}})");
  RegisterAudioComponents();
  LogCapture log;
  const SceneObject* button = Resources::Load<SceneObject>("Button");
  ASSERT_NE(button, nullptr);
  const AudioSource* source = button->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->Clip(), nullptr);
  // The line names component, field and path, enough to find the faulty entry in a template.
  EXPECT_TRUE(log.Contains("AudioSource.clip: no audio clip 'Audio/none'"));
}

}  // namespace
}  // namespace Engine
