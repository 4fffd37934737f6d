/*
 * Runs tables of addresses through ParseWsUrl and compares the parsed fields, then does the same
 * for IsLoopback. The address is printed with a failure, which tells the rows apart.
 */
#include "services/ws/ws_url.h"

#include <gtest/gtest.h>

namespace TavPlugin::RPC {
namespace {

TEST(WsUrlTest, OnlyWellFormedWsAddressesAreTaken) {
  struct Case {
    const char* url;
    bool valid;
    const char* host;
    const char* port;
    const char* target;
    const char* hostHeader;
  };
  // The rejected rows leave their expected fields empty, because the loop moves on before
  // comparing them.
  const Case cases[] = {
      {"ws://127.0.0.1:9000/rpc", true, "127.0.0.1", "9000", "/rpc", "127.0.0.1:9000"},
      {"WS://Example.com", true, "Example.com", "80", "/", "Example.com"},
      {"ws://example.com?room=1#top", true, "example.com", "80", "/?room=1", "example.com"},
      {"ws://[::1]:8080/a/b?c=d", true, "::1", "8080", "/a/b?c=d", "[::1]:8080"},
      {"ws://localhost:/x", true, "localhost", "80", "/x", "localhost"},
      {"wss://example.com/rpc", false, "", "", "", ""},
      {"http://example.com/", false, "", "", "", ""},
      {"example.com:9000", false, "", "", "", ""},
      {"", false, "", "", "", ""},
      {"ws://", false, "", "", "", ""},
      {"ws:///rpc", false, "", "", "", ""},
      {"ws://host:65536/", false, "", "", "", ""},
      {"ws://host:12a/", false, "", "", "", ""},
      {"ws://user:pw@host/", false, "", "", "", ""},
      {"ws://ho st/", false, "", "", "", ""},
      {"ws://host/a b", false, "", "", "", ""},
      {"ws://[::1/", false, "", "", "", ""},
      {"ws://[zz]/", false, "", "", "", ""},
  };
  for (const Case& c : cases) {
    auto url = ParseWsUrl(c.url);
    // ASSERT ends the test on a mismatch, and the next line skips the rejected rows, so the
    // comparisons below never read an empty optional.
    ASSERT_EQ(url.has_value(), c.valid) << c.url;
    if (!url) continue;
    EXPECT_EQ(url->host, c.host) << c.url;
    EXPECT_EQ(url->port, c.port) << c.url;
    EXPECT_EQ(url->target, c.target) << c.url;
    EXPECT_EQ(url->hostHeader, c.hostHeader) << c.url;
  }
}

TEST(WsUrlTest, LoopbackHostsAreThisMachine) {
  struct Case {
    const char* url;
    bool loopback;
  };
  // "LocalHost" needs the case folding, and "127.example" has the right prefix but is not a dotted
  // number.
  const Case cases[] = {
      {"ws://127.0.0.1/", true},    {"ws://127.1.2.3/", true}, {"ws://LocalHost/", true},
      {"ws://[::1]/", true},        {"ws://10.0.0.1/", false}, {"ws://example.com/", false},
      {"ws://127.example/", false},
  };
  // The result is dereferenced unchecked, so a row added here must be an address that parses.
  for (const Case& c : cases)
    EXPECT_EQ(ParseWsUrl(c.url)->IsLoopback(), c.loopback) << c.url;
}

}  // namespace
}  // namespace TavPlugin::RPC
