/*
 * Checks the address rule on its own with a table of texts, then the choice of source through Of.
 * The second group works on process-wide state (environment variables, the resources folder and
 * the kept addresses), so its fixture clears that state before and after each test.
 */
#include "services/service_addresses.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/platform.h"

namespace GameClient::Services {
namespace {

TEST(ServiceAddresses, TakesHttpsAndLoopbackHttpOnly) {
  struct Case {
    const char* url;
    const char* base;  // "" when refused
  };
  // Accepted addresses keep their letter case and port and lose only trailing slashes: "/base//"
  // ends as "/base". The refused loopback look-alikes show that the whole host is compared, not
  // its beginning.
  const Case cases[] = {
      {"https://games.example.com", "https://games.example.com"},
      {"https://games.example.com/", "https://games.example.com"},
      {"HTTPS://Games.Example.com:8443/base//", "HTTPS://Games.Example.com:8443/base"},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
      {"http://localhost:1/", "http://localhost:1"},
      {"http://LOCALHOST", "http://LOCALHOST"},
      {"http://[::1]:9000", "http://[::1]:9000"},
      {"http://games.example.com", ""},
      {"http://10.0.0.2:80", ""},
      {"http://127.0.0.2", ""},
      // The host is what follows the user part: this one is not the loopback host.
      {"http://127.0.0.1@evil.example.com", ""},
      {"http://localhost.evil.example.com", ""},
      {"ftp://127.0.0.1", ""},
      {"file:///etc/passwd", ""},
      {"games.example.com", ""},
      {"https://", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    ServiceAddress address = ServiceAddresses::Check(c.url);
    EXPECT_EQ(address.base, c.base);
    EXPECT_EQ(address.Usable(), *c.base != '\0');
    // Exactly one of base and problem is filled.
    EXPECT_EQ(address.problem.empty(), address.Usable());
  }
  EXPECT_EQ(ServiceAddresses::Check("").problem, "not configured");
}

class ServiceAddressesSources : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Application::SetResourcesFolder(GAME_RESOURCES_DIR);
    // A variable set in the shell that runs the tests would override the shipped file, so all are
    // removed before the kept addresses are dropped.
    for (Service service : kAll)
      ::unsetenv(std::string(ServiceAddresses::EnvironmentName(service)).c_str());
    ServiceAddresses::ResetForTests();
  }
  void TearDown() override {
    for (Service service : kAll)
      ::unsetenv(std::string(ServiceAddresses::EnvironmentName(service)).c_str());
    ServiceAddresses::ResetForTests();
    Engine::Application::SetResourcesFolder({});
  }
  // A service added to the enum must be added here too, or its variable is not cleared.
  static constexpr Service kAll[] = {Service::GameService, Service::AccountApi, Service::AccountWeb,
                                     Service::HouseAdverts};
};

TEST_F(ServiceAddressesSources, TheShippedFileConfiguresNoBackend) {
  for (Service service : kAll) {
    SCOPED_TRACE(ServiceAddresses::SettingName(service));
    EXPECT_FALSE(ServiceAddresses::Of(service).Usable());
    EXPECT_EQ(ServiceAddresses::Of(service).problem, "not configured");
  }
}

TEST_F(ServiceAddressesSources, TheEnvironmentOverridesEachServiceOnItsOwn) {
  ::setenv("GAME_SERVICE_URL", "http://127.0.0.1:4567/", 1);
  ::setenv("HOUSE_ADVERTS_URL", "http://ads.example.com", 1);
  // An address is read once and kept, so a changed environment counts only after a reset.
  ServiceAddresses::ResetForTests();
  EXPECT_EQ(ServiceAddresses::Of(Service::GameService).base, "http://127.0.0.1:4567");
  EXPECT_FALSE(ServiceAddresses::Of(Service::HouseAdverts).Usable()) << "plain http to another host";
  // A refusal has its own reason, which proves that the variable was read and not just missed.
  EXPECT_NE(ServiceAddresses::Of(Service::HouseAdverts).problem, "not configured");
  EXPECT_FALSE(ServiceAddresses::Of(Service::AccountApi).Usable());

  // GAME_SERVICE_URL is still set here; std::nullopt hides it instead of falling back to it.
  ServiceAddresses::SetForTests(Service::GameService, std::nullopt);
  EXPECT_FALSE(ServiceAddresses::Of(Service::GameService).Usable());
  ServiceAddresses::SetForTests(Service::GameService, "https://a.example.com");
  EXPECT_EQ(ServiceAddresses::Of(Service::GameService).base, "https://a.example.com");
}

}  // namespace
}  // namespace GameClient::Services
