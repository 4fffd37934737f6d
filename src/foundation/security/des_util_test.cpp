#include "foundation/security/des_util.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "foundation/security/base64.h"
#include "foundation/security/cbc_cipher.h"
#include "foundation/security/test_support.h"

namespace TavPlugin::Security {
namespace {

using Testing::BytesOf;

constexpr std::string_view kKey = "tstKey#8";
constexpr std::string_view kIv = "tstIv-08";

TEST(DESUtil, AlwaysAddsPkcs7Padding) {
  struct Case {
    std::string_view plain;
    std::size_t cipherBytes;
  };
  constexpr Case kCases[] = {{"", 8}, {"A", 8}, {"seven..", 8}, {"8 bytes!", 16}, {"nine byte", 16}};
  for (const Case& c : kCases) {
    auto cipher = DESUtil::Encrypt(AsBytes(c.plain), kKey, kIv);
    ASSERT_TRUE(cipher) << c.plain;
    EXPECT_EQ(cipher->size(), c.cipherBytes) << c.plain;
    // Key and iv are the texts' ASCII bytes as they stand.
    EXPECT_EQ(cipher, CbcCipher::Encrypt(CipherAlgorithm::Des, AsBytes(c.plain), AsBytes(kKey), AsBytes(kIv),
                                         BlockPadding::Pkcs7))
        << c.plain;
    EXPECT_EQ(DESUtil::Encrypt(c.plain, kKey, kIv), Base64::Encode(*cipher)) << c.plain;
  }
}

TEST(DESUtil, RoundTripsTextAndBytes) {
  constexpr std::string_view kTexts[] = {"", "{\"Version\":\"1.0\",\"TVMode\":false}",
                                         "\xE4\xB8\xAD\xE6\x96\x87", "16 bytes exactly"};
  for (std::string_view text : kTexts) {
    auto cipherText = DESUtil::Encrypt(text, kKey, kIv);
    ASSERT_TRUE(cipherText) << text;
    EXPECT_EQ(DESUtil::Decrypt(*cipherText, kKey, kIv), text);

    auto cipherBytes = DESUtil::Encrypt(AsBytes(text), kKey, kIv);
    ASSERT_TRUE(cipherBytes) << text;
    EXPECT_EQ(DESUtil::Decrypt(ByteView(*cipherBytes), kKey, kIv), BytesOf(text));
  }
}

TEST(DESUtil, AWrongKeyFailsOrYieldsOtherText) {
  const std::string_view kPlain = "8 bytes!";
  auto cipher = DESUtil::Encrypt(kPlain, kKey, kIv);
  ASSERT_TRUE(cipher);
  for (std::string_view wrongKey : {"tstKey#:", "otherKey", "TSTKEY#8"}) {
    EXPECT_NE(DESUtil::Decrypt(*cipher, wrongKey, kIv), kPlain) << wrongKey;
  }
  EXPECT_NE(DESUtil::Decrypt(*cipher, kKey, "tstIv-09"), kPlain) << "the iv has no parity bits";
}

TEST(DESUtil, KeysThatDifferOnlyInParityBitsAreOneKey) {
  // '8' is 0x38 and '9' is 0x39: DES never looks at the lowest bit of a key byte.
  auto cipher = DESUtil::Encrypt("8 bytes!", "tstKey#8", kIv);
  ASSERT_TRUE(cipher);
  EXPECT_EQ(DESUtil::Decrypt(*cipher, "tstKey#9", kIv), "8 bytes!");
  EXPECT_EQ(DESUtil::Decrypt(*cipher, "uruJdx\"9", kIv), "8 bytes!");
}

TEST(DESUtil, FailuresLogAndGiveNothing) {
  auto valid = DESUtil::Encrypt("value", kKey, kIv);
  ASSERT_TRUE(valid);
  struct Case {
    std::string_view name, cipher, key, iv, logged;
  };
  const Case kCases[] = {
      {"not Base64", "***", kKey, kIv, "[DES] Decrypt failed: the cipher text is not valid Base64"},
      {"not whole blocks", "QUJD", kKey, kIv, "3 bytes are not a whole number of 8-byte blocks"},
      {"empty cipher text", "", kKey, kIv, "padded cipher text cannot be empty"},
      {"key of 7 characters", *valid, "7-chars", kIv, "the key is 7 bytes, DES takes 8"},
      {"iv of 9 characters", *valid, kKey, "9-chars!!", "the iv is 9 bytes, it must be 8"},
      {"key outside ASCII", *valid, "tstK\xC3\xA9y", kIv, "the key holds a character outside ASCII"},
      {"iv outside ASCII", *valid, kKey, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
       "the iv holds a character outside ASCII"},
  };
  for (const Case& c : kCases) {
    Engine::LogCapture log;
    EXPECT_EQ(DESUtil::Decrypt(c.cipher, c.key, c.iv), std::nullopt) << c.name;
    EXPECT_TRUE(log.Contains(c.logged)) << c.name;
  }
}

TEST(DESUtil, DefaultFormsUseTheDESKeyAsset) {
  Testing::IsolatedKeys isolated;
  {
    Engine::LogCapture log;
    EXPECT_EQ(DESUtil::DefaultEncrypt("value"), std::nullopt);
    EXPECT_EQ(DESUtil::DefaultDecrypt(ByteView()), std::nullopt);
    EXPECT_TRUE(log.Contains("[DES] DefaultEncrypt failed: no default DES key is configured"));
    EXPECT_TRUE(log.Contains("[DES] DefaultDecrypt failed: no default DES key is configured"));
  }
  CipherKeys::SetDefaultKeys("DESKey", {std::string(kKey), std::string(kIv)});
  auto text = DESUtil::DefaultEncrypt("value");
  EXPECT_EQ(text, DESUtil::Encrypt("value", kKey, kIv));
  ASSERT_TRUE(text);
  EXPECT_EQ(DESUtil::DefaultDecrypt(*text), "value");

  auto bytes = DESUtil::DefaultEncrypt(AsBytes("value"));
  EXPECT_EQ(bytes, DESUtil::Encrypt(AsBytes("value"), kKey, kIv));
  ASSERT_TRUE(bytes);
  EXPECT_EQ(DESUtil::DefaultDecrypt(ByteView(*bytes)), BytesOf("value"));
}

}  // namespace
}  // namespace TavPlugin::Security
