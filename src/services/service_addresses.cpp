/*
 * Finds the base address of a backend at the first request and keeps the result, usable or
 * refused, in a process-wide slot indexed by the enum. Of fills an empty slot through Resolve,
 * which takes the first source that speaks: a test's value, the environment, then the settings
 * resource. Check then decides whether that text may be used. The test functions clear slots,
 * since a kept result would hide the new source.
 */
#include "services/service_addresses.h"

#include <array>
#include <cctype>
#include <cstdlib>

#include "engine/log.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_asset.h"
#include "foundation/json/j_object.h"

namespace GameClient::Services {

namespace {

constexpr std::size_t kServiceCount = 4;
constexpr std::string_view kSettingsResource = "Settings/Services";
constexpr std::string_view kNotConfigured = "not configured";

struct Names {
  std::string_view setting;
  std::string_view environment;
};
// Rows follow the order of the Service enumerators, because IndexOf uses the enum value as the
// index.
constexpr std::array<Names, kServiceCount> kNames = {{
    {"GameService", "GAME_SERVICE_URL"},
    {"AccountApi", "ACCOUNT_API_URL"},
    {"AccountWeb", "ACCOUNT_WEB_URL"},
    {"HouseAdverts", "HOUSE_ADVERTS_URL"},
}};

struct State {
  std::array<std::optional<ServiceAddress>, kServiceCount> resolved;
  // The outer optional tells whether a test has spoken, the inner one whether it named an address.
  std::array<std::optional<std::optional<std::string>>, kServiceCount> forTests;
};

State& GetState() {
  static State state;
  return state;
}

std::size_t IndexOf(Service service) {
  return static_cast<std::size_t>(service);
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The host of "scheme://[user@]host[:port][/...]", brackets of an IPv6 literal removed.
std::string HostOf(std::string_view rest) {
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  // Handled before the cut at ":", because an IPv6 address contains colons itself: "[::1]:9000"
  // gives "::1". An unclosed bracket gives no host.
  if (authority.starts_with("[")) {
    auto close = authority.find(']');
    return close == std::string_view::npos ? std::string() : Lower(authority.substr(1, close - 1));
  }
  return Lower(authority.substr(0, authority.find(':')));
}

std::optional<std::string> FromFile(Service service) {
  if (!Engine::Resources::Exists(kSettingsResource)) return std::nullopt;
  const auto* file = Engine::Resources::Load<Engine::TextAsset>(kSettingsResource);
  if (file == nullptr) return std::nullopt;
  auto settings = TavPlugin::Data::Json::JObject::OptParse(file->Text(), nullptr);
  if (!settings) {
    Engine::Log::Error("[Services] {} is no JSON object: no backend is configured", kSettingsResource);
    return std::nullopt;
  }
  return settings->Item(kNames[IndexOf(service)].setting)->GetString();
}

ServiceAddress Resolve(Service service) {
  State& state = GetState();
  std::optional<std::string> url;
  if (const auto& forTests = state.forTests[IndexOf(service)]) {
    url = *forTests;
  } else if (const char* fromEnvironment =
                 std::getenv(std::string(kNames[IndexOf(service)].environment).c_str());
             fromEnvironment != nullptr && *fromEnvironment != '\0') {
    // A variable set to an empty text does not get here; it counts as unset and the file is asked.
    url = fromEnvironment;
  } else {
    url = FromFile(service);
  }
  ServiceAddress address = ServiceAddresses::Check(url.value_or(""));
  // Having no address is a normal state and stays silent; only a refused one is logged.
  if (!address.Usable() && address.problem != kNotConfigured) {
    Engine::Log::Error("[Services] the {} address is refused: {}", kNames[IndexOf(service)].setting,
                       address.problem);
  }
  return address;
}

}  // namespace

ServiceAddress ServiceAddresses::Check(std::string_view url) {
  if (url.empty()) return {{}, std::string(kNotConfigured)};
  auto separator = url.find("://");
  if (separator == std::string_view::npos) return {{}, "no scheme"};
  std::string scheme = Lower(url.substr(0, separator));
  std::string host = HostOf(url.substr(separator + 3));
  if (host.empty()) return {{}, "no host"};
  if (scheme == "http") {
    if (host != "127.0.0.1" && host != "localhost" && host != "::1") {
      return {{}, "http is only for the loopback host; use https"};
    }
  } else if (scheme != "https") {
    return {{}, "only https (or http to the loopback host) is taken"};
  }
  // Lower case served only the comparisons; the address keeps its own spelling.
  std::string base(url);
  while (base.ends_with('/'))
    base.pop_back();
  return {base, {}};
}

const ServiceAddress& ServiceAddresses::Of(Service service) {
  auto& slot = GetState().resolved[IndexOf(service)];
  // A refusal is kept too, so it is logged once and not at every request.
  if (!slot) slot = Resolve(service);
  return *slot;
}

std::string_view ServiceAddresses::SettingName(Service service) {
  return kNames[IndexOf(service)].setting;
}

std::string_view ServiceAddresses::EnvironmentName(Service service) {
  return kNames[IndexOf(service)].environment;
}

void ServiceAddresses::SetForTests(Service service, std::optional<std::string> url) {
  State& state = GetState();
  // Given std::nullopt, this still sets the outer optional, so the environment and the file stay
  // hidden.
  state.forTests[IndexOf(service)] = std::move(url);
  state.resolved[IndexOf(service)].reset();
}

void ServiceAddresses::ResetForTests() {
  GetState() = State{};
}

}  // namespace GameClient::Services
