/*
 * Checks a web address and hands it to a launcher that starts the browser. OpenUrl runs
 * IsOpenableUrl first, then passes the list from OpenUrlCommand to the launcher, and logs the
 * outcome through UrlForLog. InstallUrlOpener ties this path to the engine, with SpawnDetached as
 * the launcher.
 */
#include "platform/desktop/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/web/web_url.h"

extern char** environ;

namespace Platform::Desktop {
namespace {

// Only text is lowered, so prefix must be given in lower case. The cast keeps bytes above 0x7F
// from reaching tolower as negative values, which is undefined.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  std::size_t rest = 0;
  if (StartsWithNoCase(url, "https://")) {
    rest = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    rest = 7;
  } else {
    return false;
  }
  // A host must follow: "http://" alone or "http:///path" names nothing to open.
  if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;
  for (const char c : url) {
    // As a signed char a UTF-8 byte would be negative and count as a control character; as
    // unsigned, 0xC3 is 195 and passes.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F) return false;
  }
  return true;
}

std::vector<std::string> OpenUrlCommand(std::string_view url) {
  return {"xdg-open", std::string(url)};
}

bool OpenUrl(std::string_view url, const ProgramLauncher& launcher) {
  if (!IsOpenableUrl(url)) {
    Engine::Log::Warning("[Native] refused to open \"{}\": only http and https addresses open",
                         Engine::UrlForLog(url));
    return false;
  }
  // An empty std::function throws when called, so it is tested first and counts as a failed start.
  if (!launcher || !launcher(OpenUrlCommand(url))) {
    Engine::Log::Error("[Native] could not start the browser for {}", Engine::UrlForLog(url));
    return false;
  }
  Engine::Log::Info("[Native] opened {}", Engine::UrlForLog(url));
  return true;
}

bool SpawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> pointers;
  pointers.reserve(argv.size() + 1);
  for (const std::string& arg : argv)
    pointers.push_back(const_cast<char*>(arg.c_str()));
  pointers.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0) return false;
  // pid is captured by value because the thread outlives this call.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

void InstallUrlOpener() {
  Engine::Application::SetUrlOpener([](std::string_view url) { return OpenUrl(url, SpawnDetached); });
}

}  // namespace Platform::Desktop
