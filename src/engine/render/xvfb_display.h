#pragma once
// A virtual X display for render tests: uses DISPLAY when it is set, else starts
// `Xvfb -screen 0 640x480x24` on a free display number and stops it again on destruction.
// With SDL_VIDEODRIVER=offscreen (scripts/test's choice where Xvfb is missing) SDL draws
// without any display, through EGL, so none is needed.
// Header-only so that only the tests that include it carry it.

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern char** environ;

namespace Engine::Testing {

class XvfbDisplay {
 public:
  XvfbDisplay() {
    // Mesa's software rasteriser gives the same pixels on every machine.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    PinGlLibraries();
    if (const char* driver = std::getenv("SDL_VIDEODRIVER");
        driver != nullptr && std::string(driver) == "offscreen") {
      ready_ = true;
      return;
    }
    if (const char* display = std::getenv("DISPLAY"); display != nullptr && *display != '\0') {
      ready_ = true;
      return;
    }
    // -displayfd lets the server pick a free display number itself and tell it through a pipe,
    // so parallel tests never race for the same number.
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return;
    const char* argv[] = {"Xvfb",       "-displayfd", "3",   "-screen", "0",
                          "640x480x24", "-nolisten",  "tcp", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned =
        posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {  // no Xvfb installed
      pid_ = -1;
      close(pipeEnds[0]);
      return;
    }
    std::string number;
    char c = 0;
    // The server writes the number and a newline once it accepts connections; end of file
    // means it died.
    while (read(pipeEnds[0], &c, 1) == 1 && c != '\n')
      number += c;
    close(pipeEnds[0]);
    if (number.empty()) {
      Stop();
      return;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    ready_ = true;
  }
  ~XvfbDisplay() {
    if (pid_ > 0) {
      Stop();
      unsetenv("DISPLAY");
    }
  }
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  bool Ready() const { return ready_; }

 private:
  // The GL libraries keep thread-local state. When the last window closes they are unloaded,
  // and the leak checker of the sanitizer build, scanning every thread's storage at exit, then
  // reads the unloaded libraries' stale entries and crashes ("Tracer caught signal 11") after the
  // test has passed. Loaded once more and never unloaded, they stay until the process ends.
  static void PinGlLibraries() {
    for (const char* name : {"libGL.so.1", "libGLX.so.0", "libGLX_mesa.so.0", "libGLdispatch.so.0",
                             "libglapi.so.0", "libEGL.so.1", "libEGL_mesa.so.0"})
      dlopen(name, RTLD_NOW | RTLD_NODELETE);
  }

  void Stop() {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

  pid_t pid_ = -1;
  bool ready_ = false;
};

}  // namespace Engine::Testing
