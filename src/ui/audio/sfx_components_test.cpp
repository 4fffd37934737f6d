/*
 * Checks through the null device's play record when the two sound components start an effect. The
 * fixture writes two small clips and routes AudioManager's effects to one player; Tap then stands
 * in for the event system, and SetActive for a dialog being shown.
 */
#include <gtest/gtest.h>

#include "engine/events/event_system_dispatch.h"
#include "engine/events/pointer_handlers.h"
#include "ui/audio/audio_manager.h"
#include "ui/audio/auto_audio_btn.h"
#include "ui/audio/play_sfx_on_enable.h"
#include "ui/audio/testing/audio_test_world.h"

namespace {

// Inherits the device, preferences and temporary resources folder from AudioTestWorld, so each
// test starts with an empty play record.
class SfxComponentsTest : public UiAudioTesting::AudioTestWorld {
 protected:
  SfxComponentsTest() {
    WriteClip("Audio/click", 0.25f, 0.1f);
    WriteClip("Audio/pop", 0.25f, 0.1f);
    sfx = NewPlayer("Sfx", "SfxVol");
    AudioManager* manager = Engine::SceneObject::Create("AudioManager")->AddComponent<AudioManager>();
    // The components reach the player through AudioManager's static PlaySfx, so without this link
    // they would stay silent.
    manager->SfxPlayer = Engine::Handle<AudioPlayer>(sfx);
  }

  // What the event system does for a finger on the object: the press, then the click.
  static void Tap(Engine::SceneObject* object, bool completed) {
    Engine::PointerEventData data;
    Engine::ExecuteEvent<Engine::IPointerDownHandler>(object, data,
                                                      &Engine::IPointerDownHandler::OnPointerDown);
    // Leaving the click out models a press that was dragged off the object.
    if (completed)
      Engine::ExecuteEvent<Engine::IPointerClickHandler>(object, data,
                                                         &Engine::IPointerClickHandler::OnPointerClick);
  }

  AudioPlayer* sfx = nullptr;
};

TEST_F(SfxComponentsTest, AButtonClicksOnlyWhenTheClickCompletes) {
  Engine::SceneObject* button = Engine::SceneObject::Create("Button");
  button->AddComponent<AutoAudioBtn>();
  Tap(button, false);
  EXPECT_TRUE(Played().empty()) << "a press alone";
  Tap(button, true);
  Tap(button, true);
  // Three presses but two completed clicks give two entries.
  ASSERT_EQ(Played().size(), 2u);
  EXPECT_EQ(Played()[0].clip, "click") << "the default clip";
  EXPECT_EQ(Played()[0].source, "Sfx");
}

TEST_F(SfxComponentsTest, AButtonPlaysItsOwnClip) {
  Engine::SceneObject* button = Engine::SceneObject::Create("Button");
  button->AddComponent<AutoAudioBtn>()->AudioClipPath = "Audio/pop";
  Tap(button, true);
  ASSERT_EQ(Played().size(), 1u);
  EXPECT_EQ(Played()[0].clip, "pop");
}

TEST_F(SfxComponentsTest, AnObjectPlaysItsSoundEachTimeItIsShown) {
  Engine::SceneObject* dialog = Engine::SceneObject::Create("Dialog");
  // Hidden first, because adding the component to an active object would enable it before clip is
  // set.
  dialog->SetActive(false);
  dialog->AddComponent<PlaySfxOnEnable>()->clip = "Audio/pop";
  EXPECT_TRUE(Played().empty()) << "hidden";
  dialog->SetActive(true);
  dialog->SetActive(false);
  dialog->SetActive(true);
  // Shown, hidden, shown: two enables, two plays, and hiding adds none.
  ASSERT_EQ(Played().size(), 2u);
  EXPECT_EQ(Played()[1].clip, "pop");
}

TEST_F(SfxComponentsTest, SoundsSwitchedOffStaySilent) {
  // Volume zero is how a switched-off sound looks to the player; no play may even be recorded.
  sfx->SetVol(0.0f);
  Engine::SceneObject* button = Engine::SceneObject::Create("Button");
  button->AddComponent<AutoAudioBtn>();
  button->AddComponent<PlaySfxOnEnable>()->clip = "Audio/pop";
  Tap(button, true);
  EXPECT_TRUE(Played().empty());
}

}  // namespace
