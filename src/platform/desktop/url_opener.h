#pragma once
// Opening a web page in the system's browser. Only http and https addresses are opened, and the
// address goes to the opener as one argument of an argument list, never through a shell, so no
// character in it can run a command.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Desktop {

// Starts a program given as an argument list (argv[0] is the program, looked up on PATH); true
// when it was started. The desktop's is SpawnDetached; tests put in a fake.
using ProgramLauncher = std::function<bool(const std::vector<std::string>& argv)>;

// True for an absolute http or https address (scheme in any letter case) with a host, holding no
// control characters or spaces.
bool IsOpenableUrl(std::string_view url);

// The argument list that opens url in the browser: {"xdg-open", url}.
std::vector<std::string> OpenUrlCommand(std::string_view url);

// Opens url through the launcher; false (with a log line) when the address is refused or the
// launcher fails. The log line carries the address without its query values.
bool OpenUrl(std::string_view url, const ProgramLauncher& launcher);

// Makes Engine::Application::OpenURL open pages through OpenUrl with SpawnDetached.
void InstallUrlOpener();

// posix_spawnp with the argument list and the environment of this process; does not wait for
// the program (its exit is collected on a helper thread so it leaves no zombie).
bool SpawnDetached(const std::vector<std::string>& argv);

}  // namespace Platform::Desktop
