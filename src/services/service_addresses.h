#pragma once
// Where the game's backends are. The resource "Settings/Services" holds the base address of each
// ({"GameService": "https://...", ...}); an environment variable overrides it:
//   GameService   GAME_SERVICE_URL
//   AccountApi    ACCOUNT_API_URL
//   AccountWeb    ACCOUNT_WEB_URL
//   HouseAdverts  HOUSE_ADVERTS_URL
// The shipped file is empty: no backend, so every request fails at once as "not configured" and
// whatever waits to be sent stays on disk.
//
// Only https is taken, with the web request's certificate checks, except http to the loopback
// host (127.0.0.1, localhost, ::1) where the local stand-ins run. Any other address is refused
// with a log line and counts as not configured. Main thread only.

#include <optional>
#include <string>
#include <string_view>

namespace GameClient::Services {

enum class Service { GameService, AccountApi, AccountWeb, HouseAdverts };

struct ServiceAddress {
  // Without a trailing "/"; empty when there is none to use.
  std::string base;
  // Why there is none: "not configured", or the reason the address was refused.
  std::string problem;

  bool Usable() const { return !base.empty(); }
};

class ServiceAddresses {
 public:
  // Read at the first call and kept; ResetForTests reads again.
  static const ServiceAddress& Of(Service service);

  // The key in the settings file and the environment variable of a service.
  static std::string_view SettingName(Service service);
  static std::string_view EnvironmentName(Service service);

  // The scheme rule alone: the address without its trailing "/", or nothing with the reason.
  static ServiceAddress Check(std::string_view url);

  // Replaces what the file and the environment say until ResetForTests; std::nullopt: none.
  static void SetForTests(Service service, std::optional<std::string> url);
  static void ResetForTests();
};

}  // namespace GameClient::Services
