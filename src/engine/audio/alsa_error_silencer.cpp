#include "engine/audio/alsa_error_silencer.h"

#include <dlfcn.h>

namespace Engine {

namespace {

// ALSA's handler type (snd_lib_error_handler_t): declared here because the game does not link
// against ALSA; SDL loads it at run time.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void SilenceAlsaErrors() {
  static const bool silenced = [] {
    // The same library SDL opens by this name later, kept loaded so the handler stays set.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) return false;
    auto* setHandler = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    return setHandler != nullptr && setHandler(&IgnoreAlsaError) == 0;
  }();
  (void)silenced;
}

}  // namespace Engine
