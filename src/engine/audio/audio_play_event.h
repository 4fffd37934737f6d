#pragma once
// One sound started on the mixer: what the null device records so headless runs and tests can
// tell what played, and when.

#include <string>

namespace Engine {

struct AudioPlayEvent {
  std::string clip;     // the clip's name
  std::string source;   // the name of the object whose audio source played it
  double time = 0.0;    // the mixer's clock (seconds of output mixed) when it started
  float volume = 0.0f;  // the voice's volume as it started: source volume (0 when muted) times scale
  bool oneShot = false;
  bool loop = false;
};

}  // namespace Engine
