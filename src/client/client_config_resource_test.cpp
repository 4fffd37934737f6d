/*
 * Decrypts the shipped resource with the keys of the shipped resources directory and compares the
 * result with the plain JSON source.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "client/testing/client_test_world.h"
#include "foundation/json/j_object.h"
#include "foundation/security/cipher_keys.h"
#include "foundation/security/des_util.h"

namespace GameClient::Testing {
namespace {

// The shipped "ClientConfig" is made by tools/client_config from its plain source; a source
// changed without running the tool fails here.
TEST(ShippedClientConfig, DecryptsWithTheShippedKeyToItsSource) {
  using TavPlugin::Security::CipherKeys;
  // The default keys are process-wide state; clearing them here and again after use keeps this
  // test apart from others in the same run.
  CipherKeys::ClearDefaultKeys();
  CipherKeys::SetResourcesDir(GAME_RESOURCES_DIR);
  const std::string cipherText =
      ReadWholeFile(std::filesystem::path(GAME_RESOURCES_DIR) / "ClientConfig.txt");
  const std::string source =
      ReadWholeFile(std::filesystem::path(GAME_SOURCE_DIR) / "tools/client_config/ClientConfig.json");
  ASSERT_FALSE(cipherText.empty());
  ASSERT_FALSE(source.empty());

  const auto plain = TavPlugin::Security::DESUtil::DefaultDecrypt(cipherText);
  // Reset ahead of the assertions on the result, because a failing ASSERT returns from the test
  // and would skip it.
  CipherKeys::SetResourcesDir({});
  CipherKeys::ClearDefaultKeys();
  ASSERT_TRUE(plain.has_value());
  const auto shipped = TavPlugin::Data::Json::JObject::Parse(*plain);
  const auto expected = TavPlugin::Data::Json::JObject::Parse(source);
  ASSERT_NE(shipped, nullptr);
  ASSERT_NE(expected, nullptr);
  // Both sides are parsed and written out again, so the source's indentation and line breaks do
  // not count.
  EXPECT_EQ(shipped->ToString(), expected->ToString());
  for (const char* option : {"Version", "VersionCode", "TVMode", "Log", "ShowFPS"}) {
    EXPECT_TRUE(shipped->Contains(option)) << option;
  }
}

}  // namespace
}  // namespace GameClient::Testing
