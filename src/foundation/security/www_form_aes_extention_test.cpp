/*
 * Checks that form fields carry cipher text made with the default key, and that nothing is added
 * when there is no such key. Each test first isolates itself from the machine's own key material.
 */
#include "foundation/security/www_form_aes_extention.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "foundation/security/aes_util.h"
#include "foundation/security/test_support.h"

namespace TavPlugin::Security {
namespace {

// Key and iv are 16 characters each: an AES-128 key and one AES block.
constexpr std::string_view kKey = "test-key-16bytes";
constexpr std::string_view kIv = "test-iv-16-bytes";

std::string Encrypted(std::string_view text) {
  // With the key passed openly, the expected text does not depend on the default key under test;
  // value() throws if encryption fails.
  return AESUtil::Encrypt(text, kKey, kIv).value();
}

TEST(WWWFormAESExtention, AddsTheValueOrNameAndValueEncryptedWithTheDefaultKey) {
  Testing::IsolatedKeys isolated;
  // This must follow IsolatedKeys, whose constructor clears the default keys.
  CipherKeys::SetDefaultKeys("AESKey", {std::string(kKey), std::string(kIv)});
  Engine::WebForm form;
  form.AddField("plain", "1");
  EXPECT_TRUE(WWWFormAESExtention::AddFieldAES(form, "uid", "player 7"));
  EXPECT_TRUE(WWWFormAESExtention::AddFieldAESAll(form, "score", "120"));

  // The same fields added by hand: Base64 cipher texts, escaped in the body.
  Engine::WebForm expected;
  expected.AddField("plain", "1");
  expected.AddField("uid", Encrypted("player 7"));
  expected.AddField(Encrypted("score"), Encrypted("120"));
  EXPECT_EQ(form.Data(), expected.Data());
  EXPECT_EQ(AESUtil::DefaultDecrypt(Encrypted("player 7")), "player 7");
}

TEST(WWWFormAESExtention, AFieldThatCannotBeEncryptedIsNotSentInTheClear) {
  Testing::IsolatedKeys isolated;  // no default key
  Engine::LogCapture log;
  Engine::WebForm form;
  EXPECT_FALSE(WWWFormAESExtention::AddFieldAES(form, "uid", "player 7"));
  EXPECT_FALSE(WWWFormAESExtention::AddFieldAESAll(form, "score", "120"));
  EXPECT_TRUE(form.Empty());
  EXPECT_TRUE(log.Contains("no default AES key is configured"));
  // The error line must not give away the value either.
  EXPECT_FALSE(log.Contains("player 7"));
}

}  // namespace
}  // namespace TavPlugin::Security
