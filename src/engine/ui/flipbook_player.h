#pragma once
// FlipbookPlayer: a short looping animation shown as a sequence of sprites, standing in for a
// video player (the guide dialog's how-to-play clips). The frames are the sprites of one atlas
// named by a prefix and a number ("guide_revert_0", "guide_revert_1", ...; see
// SpriteAtlas::GetNumberedSprites), or sprites handed over in code. Each frame is put on the
// target Image (as its sprite) or RawImage (the atlas texture with the frame's uvRect); without
// a target set, the Image or RawImage on the player's own object is used.
//
// As a video player does: Play, Pause and Stop; IsPlaying; Frame() is the index of the frame on
// show; loopPointReached fires each time the last frame's time is over, whether the clip then
// starts again (isLooping) or stops on its last frame. Time counts unscaled by default, so a
// clip keeps running while the game's time scale is 0; useScaledTime makes it follow game time.
//
// Time starts counting in the frame after Play, so the first frame stays up for its whole
// duration however late in a frame Play is called. A frame hitch longer than a frame skips the
// frames it covers; looping clips wrap around, raising loopPointReached once for that update.

#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/templates/template_event.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/sprite.h"

namespace Engine {

class FlipbookPlayer final : public Behaviour {
  ENGINE_COMPONENT(FlipbookPlayer)

 public:
  // Fields: "atlas", "clip" (the frame names' prefix), "frameRate", "isLooping", "playOnAwake",
  // "useScaledTime", "targetImage", "targetRawImage", "loopPointReached"; methods "Play",
  // "Pause", "Stop".
  static void Describe(ComponentDescriptor<FlipbookPlayer>& d);

  FlipbookPlayer() = default;
  // A copy (Instantiate) takes the settings, frames and event calls, not the playback state.
  FlipbookPlayer(const FlipbookPlayer& other);

  // --- Frames ---
  const std::string& AtlasName() const { return atlasName_; }
  void SetAtlasName(const std::string& atlas);
  const std::string& ClipName() const { return clipName_; }
  void SetClipName(const std::string& prefix);
  // Frames from code; they replace those of atlas and clip. Null entries are dropped (logged).
  void SetFrames(std::vector<std::shared_ptr<Sprite>> frames);
  // Loads the atlas frames when atlas or clip changed; an atlas without such frames is logged.
  int FrameCount();

  // --- Settings ---
  float FrameRate() const { return frameRate_; }
  // Frames a second; not positive or not finite is logged and ignored.
  void SetFrameRate(float framesPerSecond);
  bool IsLooping() const { return looping_; }
  void SetLooping(bool looping) { looping_ = looping; }
  bool PlayOnAwake() const { return playOnAwake_; }
  // Plays when the player starts and again whenever it is enabled afterwards.
  void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
  bool UseScaledTime() const { return useScaledTime_; }
  void SetUseScaledTime(bool scaled) { useScaledTime_ = scaled; }
  void SetTargetImage(Image* image) { targetImage_ = Handle<Image>(image); }
  void SetTargetRawImage(RawImage* rawImage) { targetRawImage_ = Handle<RawImage>(rawImage); }

  // --- Playing ---
  // From the first frame, shown at once; after Pause, on from where it stood; while playing,
  // nothing. Without frames: a warning line and nothing.
  void Play();
  // Holds the current frame; Play goes on.
  void Pause();
  // Back to the start: not playing, Frame() -1. The target keeps the picture it shows.
  void Stop();
  // Playing and not paused.
  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPaused() const { return playing_ && paused_; }
  // The index of the frame on show, counting from 0; -1 before Play and after Stop.
  int Frame() const { return frame_; }
  // Seconds into the clip.
  double Time() const { return time_; }

  // Fired when the clip reaches its end (every loop while looping).
  PersistentEvent loopPointReached;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  const std::vector<std::shared_ptr<Sprite>>& Frames();
  void Show(int frame);

  std::string atlasName_;
  std::string clipName_;
  std::vector<std::shared_ptr<Sprite>> frames_;
  bool framesStale_ = false;  // atlas or clip changed since frames_ was filled
  float frameRate_ = 15.0f;
  bool looping_ = false;
  bool playOnAwake_ = true;
  bool useScaledTime_ = false;
  Handle<Image> targetImage_;
  Handle<RawImage> targetRawImage_;

  bool started_ = false;
  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0.0;
  int frame_ = -1;
  std::int64_t playFrame_ = -1;  // the engine frame Play was called in
};

}  // namespace Engine
