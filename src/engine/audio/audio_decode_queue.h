#pragma once
// AudioDecodeQueue: one background thread that decodes clips' samples in the order they were
// asked for, so loading a scene with music does not wait for the music.
//
// Each job owns its file bytes and holds its target samples weakly: a clip unloaded (and no voice
// left on it) before or during its decode is skipped or abandoned, and its result dropped. At the
// process's exit the decode under way is abandoned and the thread joined, so the exit does not
// wait for a long track either.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip_samples.h"

namespace Engine {

// Decodes `bytes` into samples, asking `keepGoing` now and then; nullopt when it said stop.
using AudioDecodeFunction = std::optional<AudioClipData> (*)(std::string_view bytes, const std::string& name,
                                                             const std::function<bool()>& keepGoing);

namespace AudioDecodeQueue {

// Queues a decode whose result is published to `target`.
void Post(std::string bytes, std::string name, std::weak_ptr<AudioClipSamples> target,
          AudioDecodeFunction decode);

// While one lives, no queued decode starts (a decode already under way finishes). For tests that
// must see a clip before its samples come.
class Hold {
 public:
  Hold();
  ~Hold();
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;
};

}  // namespace AudioDecodeQueue
}  // namespace Engine
