/*
 * Checks AESUtil from outside: its padding, trimming, text and byte forms, failures and default
 * keys. Where a round trip could hide an error made alike in both directions, the tests build the
 * expected cipher text, or the input, with CbcCipher and Base64 directly. Failure cases read the
 * log through LogCapture, so they pin parts of the wording of messages written by AESUtil and
 * CbcCipher. The default-key test depends on its order, as it starts without a key and sets one
 * halfway.
 */
#include "foundation/security/aes_util.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "foundation/security/base64.h"
#include "foundation/security/cbc_cipher.h"
#include "foundation/security/test_support.h"

namespace TavPlugin::Security {
namespace {

using Testing::BytesOf;

// Test keys of the three sizes; the iv is 16 bytes.
constexpr std::string_view kKey128 = "test-key-16bytes";
constexpr std::string_view kKey192 = "test-key-of-24-bytes-abc";
constexpr std::string_view kKey256 = "test-key-of-thirty-two-bytes-xyz";
constexpr std::string_view kIv = "test-iv-16-bytes";

// The cipher sizes are written out in the table instead of computed, so the rounding in the code
// under test is not checked against a copy of itself.
TEST(AESUtil, PadsWithZeroBytesUpToTheNextBlockOnly) {
  struct Case {
    std::string_view plain;
    std::size_t cipherBytes;
  };
  constexpr Case kCases[] = {
      {"", 0}, {"A", 16}, {"fifteen bytes..", 16}, {"sixteen bytes...", 16}, {"seventeen bytes..", 32},
  };
  for (const Case& c : kCases) {
    auto text = AESUtil::Encrypt(c.plain, kKey128, kIv);
    ASSERT_TRUE(text) << c.plain;
    // Base64 turns each started group of 3 bytes into 4 characters: 16 bytes give (16 + 2) / 3 * 4
    // = 24, 32 give 44 and 0 gives 0.
    EXPECT_EQ(text->size(), (c.cipherBytes + 2) / 3 * 4) << c.plain;

    Bytes padded = BytesOf(c.plain);
    padded.resize(c.cipherBytes, 0);
    auto expected =
        CbcCipher::Encrypt(CipherAlgorithm::Aes, padded, AsBytes(kKey128), AsBytes(kIv), BlockPadding::None);
    EXPECT_EQ(Base64::Decode(*text), expected) << c.plain;
  }
}

TEST(AESUtil, DecryptionDropsEveryTrailingZeroByte) {
  struct Case {
    std::string_view name;
    Bytes plain;
    std::string_view decrypted;
  };
  // The explicit lengths are needed because a string_view made from a bare literal stops at the
  // first zero byte. The last case is exactly 16 bytes, so no padding is added, and its own final
  // zero is still dropped.
  const Case kCases[] = {
      {"text then two zero bytes", BytesOf(std::string_view("A\0\0", 3)), "A"},
      {"a block of zero bytes", Bytes(16, 0), ""},
      {"zero bytes inside stay", BytesOf(std::string_view("A\0B", 3)), std::string_view("A\0B", 3)},
      {"a full block ending in zero", BytesOf(std::string_view("fifteen chars..\0", 16)), "fifteen chars.."},
  };
  for (const Case& c : kCases) {
    // Encrypts with CbcCipher directly, so the test decides exactly which zero bytes reach
    // Decrypt.
    auto cipher = CbcCipher::Encrypt(
        CipherAlgorithm::Aes,
        [&] {
          Bytes padded = c.plain;
          padded.resize((padded.size() + 15) / 16 * 16, 0);
          return padded;
        }(),
        AsBytes(kKey128), AsBytes(kIv), BlockPadding::None);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(AESUtil::Decrypt(Base64::Encode(*cipher), kKey128, kIv), c.decrypted) << c.name;
  }
  // An empty text decodes to no bytes, which is a whole number of blocks (none), so this is a
  // success with an empty text and not a failure.
  EXPECT_EQ(AESUtil::Decrypt(std::string_view(""), kKey128, kIv), "");
}

// The texts cover no block, a partial block, multi-byte characters and exactly two blocks. None
// ends in a zero byte, which a round trip could not keep.
TEST(AESUtil, RoundTripsTextWithEveryKeySize) {
  constexpr std::string_view kTexts[] = {"", "{\"lang\":\"English\"}", "\xE4\xB8\xAD\xE6\x96\x87 text",
                                         "exactly 32 bytes of plain text!!"};
  for (std::string_view key : {kKey128, kKey192, kKey256}) {
    for (std::string_view text : kTexts) {
      auto cipher = AESUtil::Encrypt(text, key, kIv);
      ASSERT_TRUE(cipher) << key.size();
      EXPECT_EQ(AESUtil::Decrypt(*cipher, key, kIv), text) << key.size() << " " << text;
    }
  }
}

// Counted as characters the key would have length 8, which AES refuses; the round trip works only
// if its 16 bytes are counted.
TEST(AESUtil, KeyLengthCountsUtf8BytesNotCharacters) {
  // Eight Cyrillic letters: 16 UTF-8 bytes, so AES-128.
  constexpr std::string_view kKey = "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87";
  auto cipher = AESUtil::Encrypt("text", kKey, kIv);
  ASSERT_TRUE(cipher);
  EXPECT_EQ(AESUtil::Decrypt(*cipher, kKey, kIv), "text");
}

TEST(AESUtil, ByteFormsCarryTheBase64TextAsBytes) {
  // 0xFF and 0x80 are ill-formed UTF-8 here, so the bytes come back equal only if the byte form
  // skips the text conversion. The leading zero stays, and the last byte is not zero, so trimming
  // cuts nothing.
  const Bytes plain = {0x00, 0x01, 0xFF, 0x7F, 0x80};
  auto cipherBytes = AESUtil::Encrypt(ByteView(plain), kKey256, kIv);
  auto cipherText = AESUtil::Encrypt(AsText(plain), kKey256, kIv);
  ASSERT_TRUE(cipherBytes && cipherText);
  EXPECT_EQ(*cipherBytes, BytesOf(*cipherText));
  EXPECT_EQ(AESUtil::Decrypt(ByteView(*cipherBytes), kKey256, kIv), plain);
}

TEST(AESUtil, AWrongKeyNeverYieldsThePlainText) {
  auto cipher = AESUtil::Encrypt("the stored value", kKey128, kIv);
  ASSERT_TRUE(cipher);
  // Zero padding holds nothing to verify, so a wrong key or iv still decrypts, to other bytes.
  // That is why these compare with the plain text and do not expect nullopt.
  EXPECT_NE(AESUtil::Decrypt(*cipher, "other-key-16byte", kIv), "the stored value");
  EXPECT_NE(AESUtil::Decrypt(*cipher, kKey128, "other-iv-16bytes"), "the stored value");
}

TEST(AESUtil, FailuresLogAndGiveNothing) {
  auto valid = AESUtil::Encrypt("value", kKey128, kIv);
  ASSERT_TRUE(valid);
  struct Case {
    std::string_view name, cipher, key, iv, logged;
  };
  // Each case is wrong in one respect. "QUJD" is sound Base64 but decodes to the 3 bytes "ABC", so
  // it gets as far as the block check; in "QUJD QUJ" the space is skipped and the last group has
  // only three characters.
  const Case kCases[] = {
      {"not Base64", "not base64!", kKey128, kIv,
       "[AES] Decrypt failed: the cipher text is not valid Base64"},
      {"missing Base64 padding", "QUJD QUJ", kKey128, kIv, "missing padding"},
      {"not whole blocks", "QUJD", kKey128, kIv, "3 bytes are not a whole number of 16-byte blocks"},
      {"key of 15 bytes", *valid, "fifteen bytes..", kIv, "the key is 15 bytes"},
      {"iv of 17 bytes", *valid, kKey128, "seventeen bytes..", "the iv is 17 bytes"},
  };
  for (const Case& c : kCases) {
    // A fresh capture for each case, so that a line from an earlier one cannot satisfy the check.
    Engine::LogCapture log;
    EXPECT_EQ(AESUtil::Decrypt(c.cipher, c.key, c.iv), std::nullopt) << c.name;
    EXPECT_TRUE(log.Contains(c.logged)) << c.name;
  }
  Engine::LogCapture log;
  EXPECT_EQ(AESUtil::Encrypt("value", "short key", kIv), std::nullopt);
  EXPECT_EQ(AESUtil::Encrypt(ByteView(BytesOf("value")), kKey128, "short iv"), std::nullopt);
  EXPECT_TRUE(log.Contains("[AES] Encrypt failed: the key is 9 bytes"));
  EXPECT_FALSE(log.Contains("short key")) << "keys are never logged";
}

TEST(AESUtil, DefaultFormsUseTheAESKeyAsset) {
  Testing::IsolatedKeys isolated;
  {
    Engine::LogCapture log;
    EXPECT_EQ(AESUtil::DefaultEncrypt("value"), std::nullopt);
    // With a key the empty text would decrypt to the empty text; it fails here because the key is
    // looked up first.
    EXPECT_EQ(AESUtil::DefaultDecrypt(""), std::nullopt);
    EXPECT_TRUE(log.Contains("[AES] DefaultEncrypt failed: no default AES key is configured"));
    EXPECT_TRUE(log.Contains("[AES] DefaultDecrypt failed: no default AES key is configured"));
  }
  CipherKeys::SetDefaultKeys("AESKey", {std::string(kKey192), std::string(kIv)});
  auto cipher = AESUtil::DefaultEncrypt("value");
  // The same data, key and iv give the same cipher text, since nothing random goes in, so the two
  // calls can be compared directly.
  EXPECT_EQ(cipher, AESUtil::Encrypt("value", kKey192, kIv));
  ASSERT_TRUE(cipher);
  EXPECT_EQ(AESUtil::DefaultDecrypt(*cipher), "value");
}

}  // namespace
}  // namespace TavPlugin::Security
