/*
 * Checks layer lookup, the re-reading of tunables, change listeners and the build options of
 * ClientConfig. The layer tests feed parsed JSON to a default config and read back its fields,
 * with no resource or client involved. The Load tests run in the ClientTestWorld fixture, because
 * they need a resource file and a key to decrypt it.
 */
#include "client/client_config.h"

#include <gtest/gtest.h>

#include <string>

#include "client/testing/client_test_world.h"
#include "engine/log.h"
#include "foundation/json/j_object.h"

namespace GameClient::Testing {
namespace {

using TavPlugin::Data::Json::JObject;

// Key "a" is valid in all three layers, "b" is null in the third and so falls to the server, "c"
// exists only in the native layer, and "d" is null there but held by the server.
TEST(ClientConfigLayers, AKeyIsLookedUpInTheThirdThenTheServerThenTheNativeLayer) {
  ClientConfig config;
  config.UpdateNativeConfig(JObject::Parse(R"({"a": "native", "b": "native", "c": "native", "d": null})"));
  config.UpdateServerConfig(JObject::Parse(R"({"a": "server", "b": "server", "d": "server"})"));
  config.UpdateThirdConfig(JObject::Parse(R"({"a": "third", "b": null})"));

  struct Case {
    const char* key;
    const char* expected;
  };
  for (const Case& lookup :
       {Case{"a", "third"}, Case{"b", "server"}, Case{"c", "native"}, Case{"d", "server"}}) {
    EXPECT_EQ(config[lookup.key]->OptString(), lookup.expected) << lookup.key;
  }
  // No layer has the key, yet the lookup still gives a token that can be asked, not a null
  // pointer.
  EXPECT_TRUE(config["missing"]->IsNone());
}

TEST(ClientConfigLayers, EveryLayerUpdateReadsTheTunablesAgain) {
  ClientConfig config;
  EXPECT_EQ(config.is_level, 3);
  EXPECT_EQ(config.TypeName, "test");

  config.UpdateNativeConfig(JObject::Parse(R"({"is_level": 5, "TypeName": "gp", "AdHideTime": [1, 2]})"));
  EXPECT_EQ(config.is_level, 5);
  EXPECT_EQ(config.TypeName, "gp");
  ASSERT_NE(config.AdHideTime, nullptr);
  EXPECT_EQ(config.AdHideTime->Count(), 2);

  config.UpdateServerConfig(
      JObject::Parse(R"({"is_level": 6, "SupportCDKey": true, "share_url": "http://s"})"));
  EXPECT_EQ(config.is_level, 6);
  EXPECT_TRUE(config.SupportCDKey);
  EXPECT_EQ(config.ShareURL, "http://s");

  // This layer has no TypeName, so the lookup goes on down to the native layer's "gp", while
  // is_level has climbed from 5 through 6 to 7.
  config.UpdateThirdConfig(JObject::Parse(R"({"is_level": 7})"));
  EXPECT_EQ(config.is_level, 7);
  EXPECT_EQ(config.TypeName, "gp");
}

TEST(ClientConfigLayers, AKeyGoneFromEveryLayerKeepsItsLastValueSaveTheTwoThatFallBack) {
  ClientConfig config;
  config.UpdateThirdConfig(JObject::Parse(R"({"is_time": 100, "AdHideTime": [1], "share_url": "x"})"));
  // null is no valid value: the key is gone from the only layer that held it.
  config.UpdateThirdConfig(JObject::Parse(R"({"is_time": null, "AdHideTime": null, "share_url": null})"));
  // The value 100 stays because Update offers the present field as the default; the next two
  // fields are read without that fallback.
  EXPECT_EQ(config.is_time, 100);
  EXPECT_EQ(config.AdHideTime, nullptr);
  EXPECT_EQ(config.ShareURL, "");
}

// The conversions go both ways: the string "9" is read as the number 9 and the number 5 as the
// string "5".
TEST(ClientConfigLayers, MistypedValuesFollowTheOptRules) {
  ClientConfig config;
  config.UpdateNativeConfig(JObject::Parse(R"({"is_level": "9", "SupportCDKey": "true", "TypeName": 5})"));
  EXPECT_EQ(config.is_level, 9);
  EXPECT_TRUE(config.SupportCDKey);
  EXPECT_EQ(config.TypeName, "5");
}

TEST(ClientConfigLayers, ListenersHearEveryUpdateEvenANullOneUntilRemoved) {
  ClientConfig config;
  int changes = 0;
  const auto id = config.AddChangeListener([&] { ++changes; });
  config.UpdateNativeConfig(nullptr);
  config.UpdateServerConfig(JObject::Parse(R"({"is_level": 4})"));
  // The null update counts as one change although it merged nothing; the second update makes two.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(config.is_level, 4);

  config.RemoveChangeListener(id);
  config.UpdateThirdConfig(nullptr);
  EXPECT_EQ(changes, 2);
}

// ShowFPS is left out of the input to show the default for an absent member. The output is
// compared as exact text, so the order of the Set calls in ToJson matters here.
TEST(ClientConfigBuildOptions, SetReadsTheFiveOptionsAndToJsonWritesThree) {
  ClientConfig config;
  config.Set(JObject::Parse(R"({"Version": "2.0", "VersionCode": 12, "TVMode": true, "Log": true})"));
  EXPECT_EQ(config.Version, "2.0");
  EXPECT_EQ(config.VersionCode, 12);
  EXPECT_TRUE(config.TVMode);
  EXPECT_TRUE(config.Log);
  EXPECT_FALSE(config.ShowFPS);
  EXPECT_EQ(config.ToJson()->ToString(), R"({"TVMode":true,"Log":true,"ShowFPS":false})");
}

class ClientConfigLoadTest : public ClientTestWorld {};

// The expected values differ from the defaults (0 and false), so they can only have come from the
// fixture's resource.
TEST_F(ClientConfigLoadTest, LoadDecryptsTheResource) {
  const ClientConfig config = ClientConfig::Load();
  EXPECT_EQ(config.Version, "1.2.3");
  EXPECT_EQ(config.VersionCode, 7);
  EXPECT_TRUE(config.TVMode);
  EXPECT_TRUE(config.ShowFPS);
}

// The cases aim at the three early returns of Load: no text, text that was never encrypted, and
// text that decrypts but does not parse. Only the shared log prefix is checked, so the test does
// not tell which return was taken.
TEST_F(ClientConfigLoadTest, ABadResourceIsLoggedAndLeavesTheDefaults) {
  struct Case {
    const char* name;
    const char* contents;  // null: no resource
  };
  // Encrypted with the test key so that decryption succeeds and parsing is what fails. The string
  // must outlive the loop, since its Case holds only the c_str() pointer.
  const std::string notJson =
      TavPlugin::Security::DESUtil::Encrypt("not json", kTestDesKey.key, kTestDesKey.iv).value();
  for (const Case& bad : {Case{"missing", nullptr}, Case{"plain text", "{\"VersionCode\": 7}"},
                          Case{"not json", notJson.c_str()}}) {
    SCOPED_TRACE(bad.name);
    if (bad.contents == nullptr) {
      RemoveResource("ClientConfig.txt");
    } else {
      WriteResource("ClientConfig.txt", bad.contents);
    }
    // A fresh capture for each case, so a line logged by the previous one cannot satisfy the
    // check.
    Engine::LogCapture log;
    const ClientConfig config = ClientConfig::Load();
    EXPECT_EQ(config.VersionCode, 0);
    EXPECT_FALSE(config.TVMode);
    EXPECT_TRUE(log.Contains("[ClientConfig]"));
  }
}

}  // namespace
}  // namespace GameClient::Testing
