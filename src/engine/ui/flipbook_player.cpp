/*
 * Turns elapsed time into a frame index and puts that frame's sprite on an Image or RawImage. Play
 * starts the clock, Update advances it and picks the frame, and Show writes the picture; all of
 * them get the sprites through Frames, which loads them from the atlas only when the atlas or clip
 * name has changed. The end of the clip either wraps the clock or stops playback, and then raises
 * loopPointReached.
 */
#include "engine/ui/flipbook_player.h"

#include <cmath>

#include "engine/log.h"
#include "engine/time/time.h"
#include "engine/ui/sprite_atlas.h"

namespace Engine {

void FlipbookPlayer::Describe(ComponentDescriptor<FlipbookPlayer>& d) {
  d.Property("atlas", &FlipbookPlayer::SetAtlasName)
      .Property("clip", &FlipbookPlayer::SetClipName)
      .Property("frameRate", &FlipbookPlayer::SetFrameRate)
      .Property("isLooping", &FlipbookPlayer::SetLooping)
      .Property("playOnAwake", &FlipbookPlayer::SetPlayOnAwake)
      .Property("useScaledTime", &FlipbookPlayer::SetUseScaledTime)
      .Field("targetImage", &FlipbookPlayer::targetImage_)
      .Field("targetRawImage", &FlipbookPlayer::targetRawImage_)
      .Field("loopPointReached", &FlipbookPlayer::loopPointReached)
      .Method("Play", &FlipbookPlayer::Play)
      .Method("Pause", &FlipbookPlayer::Pause)
      .Method("Stop", &FlipbookPlayer::Stop);
}

// The playback members, started_ included, keep their defaults, so a copy of a running player
// waits for its own Start.
FlipbookPlayer::FlipbookPlayer(const FlipbookPlayer& other)
    : Behaviour(other),
      loopPointReached(other.loopPointReached),
      atlasName_(other.atlasName_),
      clipName_(other.clipName_),
      frames_(other.frames_),
      framesStale_(other.framesStale_),
      frameRate_(other.frameRate_),
      looping_(other.looping_),
      playOnAwake_(other.playOnAwake_),
      useScaledTime_(other.useScaledTime_),
      targetImage_(other.targetImage_),
      targetRawImage_(other.targetRawImage_) {}

void FlipbookPlayer::SetAtlasName(const std::string& atlas) {
  if (atlas == atlasName_) return;
  atlasName_ = atlas;
  // Only marked here; loading waits for the next Frames call, so setting atlas and clip one after
  // the other costs one load.
  framesStale_ = true;
}

void FlipbookPlayer::SetClipName(const std::string& prefix) {
  if (prefix == clipName_) return;
  clipName_ = prefix;
  framesStale_ = true;
}

void FlipbookPlayer::SetFrames(std::vector<std::shared_ptr<Sprite>> frames) {
  // Show dereferences the sprite without a null check, so nulls must not get into frames_.
  const auto nulls = std::erase(frames, nullptr);
  if (nulls > 0) Log::Warning("[Flipbook] '{}': {} empty frames dropped", Name(), nulls);
  frames_ = std::move(frames);
  framesStale_ = false;
  // A shorter list can leave the current index past its end: on frame 2, a new list of two frames
  // stops playback.
  if (frame_ >= static_cast<int>(frames_.size())) Stop();
}

int FlipbookPlayer::FrameCount() {
  return static_cast<int>(Frames().size());
}

const std::vector<std::shared_ptr<Sprite>>& FlipbookPlayer::Frames() {
  if (!framesStale_) return frames_;
  // Cleared before loading, so a failed load is logged once and not tried again until a name
  // changes.
  framesStale_ = false;
  frames_.clear();
  if (atlasName_.empty() || clipName_.empty()) return frames_;
  if (const std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Load(atlasName_)) {
    frames_ = atlas->GetNumberedSprites(clipName_);
    if (frames_.empty())
      Log::Error("[Flipbook] '{}': atlas '{}' has no frames named '{}' and a number", Name(), atlasName_,
                 clipName_);
  }
  return frames_;
}

void FlipbookPlayer::SetFrameRate(float framesPerSecond) {
  // Written as a negated comparison so that NaN, which compares false with everything, is refused
  // too.
  if (!(framesPerSecond > 0.0f) || !std::isfinite(framesPerSecond)) {
    Log::Error("[Flipbook] '{}': frame rate {} is not a positive number; {} kept", Name(), framesPerSecond,
               frameRate_);
    return;
  }
  frameRate_ = framesPerSecond;
}

void FlipbookPlayer::Play() {
  if (Frames().empty()) {
    Log::Warning("[Flipbook] '{}': Play without frames", Name());
    return;
  }
  // Resuming leaves time_ alone, so the clip goes on from the paused position.
  if (playing_) {
    paused_ = false;
    return;
  }
  playing_ = true;
  paused_ = false;
  time_ = 0.0;
  playFrame_ = ::Engine::Time::FrameCount();
  Show(0);
}

void FlipbookPlayer::Pause() {
  if (playing_) paused_ = true;
}

void FlipbookPlayer::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0.0;
  frame_ = -1;
}

void FlipbookPlayer::Start() {
  started_ = true;
  if (playOnAwake_) Play();
}

void FlipbookPlayer::OnEnable() {
  // The first enable waits for Start, so that code adding the player can give it frames first.
  if (started_ && playOnAwake_) Play();
}

void FlipbookPlayer::OnDisable() {
  Stop();
}

void FlipbookPlayer::Update() {
  if (!IsPlaying() || ::Engine::Time::FrameCount() == playFrame_) return;
  const auto count = static_cast<int>(Frames().size());
  // A changed atlas or clip name can leave a playing clip without frames.
  if (count == 0) {
    Stop();
    return;
  }
  const float delta = useScaledTime_ ? ::Engine::Time::DeltaTime() : ::Engine::Time::UnscaledDeltaTime();
  time_ += static_cast<double>(delta);
  // Four frames at 8 a second last 0.5 s; at 0.1875 s the index is floor(1.5) = 1.
  const double duration = count / static_cast<double>(frameRate_);
  if (time_ < duration) {
    // The min keeps the index valid if the product rounds up to count just before the end.
    Show(std::min(count - 1, static_cast<int>(std::floor(time_ * frameRate_))));
    return;
  }
  if (looping_) {
    // Keeps the time beyond the end: 1.1875 s in a 0.5 s clip becomes 0.1875 s, frame 1.
    time_ = std::fmod(time_, duration);
    Show(std::min(count - 1, static_cast<int>(std::floor(time_ * frameRate_))));
  } else {
    time_ = duration;
    playing_ = false;
    Show(count - 1);
  }
  // Raised last, when the state is settled: a listener calling Play on a finished clip finds
  // playing_ false and restarts it from frame 0.
  loopPointReached.Invoke();
}

void FlipbookPlayer::Show(int frame) {
  const std::vector<std::shared_ptr<Sprite>>& frames = Frames();
  if (frame < 0 || frame >= static_cast<int>(frames.size())) return;
  frame_ = frame;
  const std::shared_ptr<Sprite>& sprite = frames[static_cast<std::size_t>(frame)];
  Image* image = targetImage_.Get();
  RawImage* rawImage = targetRawImage_.Get();
  // The player's own object is searched only when neither target is set, and its Image wins over
  // its RawImage.
  if (image == nullptr && rawImage == nullptr) {
    image = GetComponent<Image>();
    if (image == nullptr) rawImage = GetComponent<RawImage>();
  }
  if (image != nullptr) image->SetSprite(sprite);
  if (rawImage != nullptr) {
    rawImage->SetTexture(sprite->SharedTexture());
    const Vector4 uv = sprite->OuterUV();
    // The UVs hold the minimum corner in x, y and the maximum in z, w, while the uvRect wants a
    // position and size.
    rawImage->SetUvRect(Rect::MinMaxRect(uv.x, uv.y, uv.z, uv.w));
  }
}

}  // namespace Engine
