/*
 * Checks CbcCipher against published AES and DES vectors, then uses its unpadded mode as the
 * yardstick for PKCS #7 and for building damaged input. The remaining tests pin the refusals: each
 * must give an empty result and a log line with the expected words, and no key, iv or data may
 * show up there. The DES tests need OpenSSL's legacy provider to be loadable, since without it
 * each DES call fails before its own checks.
 */
#include "foundation/security/cbc_cipher.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "foundation/security/test_support.h"

namespace TavPlugin::Security {
namespace {

using Testing::BytesOf;
using Testing::FromHex;

// One published example, run in both directions and reused by the padding test for its key and iv.
struct KnownAnswer {
  std::string_view name;
  CipherAlgorithm algorithm;
  // Hex digits, turned into bytes by FromHex. Some values have spaces between blocks for reading,
  // which FromHex has to skip.
  std::string_view key, iv, plain, cipher;
};

constexpr std::string_view kSp800_38aIv = "000102030405060708090a0b0c0d0e0f";
// 64 bytes, so four AES blocks: enough for the chaining from block to block to matter, which a
// single block would not show.
constexpr std::string_view kSp800_38aPlain =
    "6bc1bee22e409f96e93d7e117393172a ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef f69f2445df4f9b17ad2b417be66c3710";

// The three AES entries have keys of 16, 24 and 32 bytes, so each reaches a different cipher
// through the key length alone.
const KnownAnswer kKnownAnswers[] = {
    {"SP 800-38A F.2.1 CBC-AES128", CipherAlgorithm::Aes, "2b7e151628aed2a6abf7158809cf4f3c", kSp800_38aIv,
     kSp800_38aPlain,
     "7649abac8119b246cee98e9b12e9197d 5086cb9b507219ee95db113a917678b2"
     "73bed6b8e3c1743b7116e69e22229516 3ff1caa1681fac09120eca307586e1a7"},
    {"SP 800-38A F.2.3 CBC-AES192", CipherAlgorithm::Aes, "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     kSp800_38aIv, kSp800_38aPlain,
     "4f021db243bc633d7178183a9fa071e8 b4d9ada9ad7dedf4e5e738763f69145a"
     "571b242012fb7ae07fa9baac3df102e0 08b0e27988598881d920a9e64f5615cd"},
    {"SP 800-38A F.2.5 CBC-AES256", CipherAlgorithm::Aes,
     "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4", kSp800_38aIv, kSp800_38aPlain,
     "f58c4c04d6e5f1ba779eabfb5f7bfbd6 9cfc4e967edb808d679f777bc6702c7d"
     "39f23369a9d9bacfa530e26304231461 b2eb05e2c39be9fcda6c19078c6a9d1b"},
    // FIPS 81, appendix C: "Now is the time for all " in CBC mode.
    {"FIPS 81 DES-CBC", CipherAlgorithm::Des, "0123456789abcdef", "1234567890abcdef",
     "4e6f77206973207468652074696d6520666f7220616c6c20",
     "e5c7cdde872bf27c 43e934008c389c0f 683788499a7c05f6"},
};

// Works unpadded because each plain text is whole blocks already, 64 bytes for AES and 24 for DES;
// the cipher text then has the same length as the plain text.
TEST(CbcCipher, MatchesThePublishedVectorsWithoutPadding) {
  for (const KnownAnswer& vector : kKnownAnswers) {
    SCOPED_TRACE(vector.name);
    Bytes key = FromHex(vector.key), iv = FromHex(vector.iv);
    EXPECT_EQ(CbcCipher::Encrypt(vector.algorithm, FromHex(vector.plain), key, iv, BlockPadding::None),
              FromHex(vector.cipher));
    EXPECT_EQ(CbcCipher::Decrypt(vector.algorithm, FromHex(vector.cipher), key, iv, BlockPadding::None),
              FromHex(vector.plain));
  }
}

// Pads by hand, encrypts that with BlockPadding::None and expects the same cipher text as from
// Pkcs7. A round trip alone would also pass with some other padding that undoes itself.
TEST(CbcCipher, Pkcs7AppendsOneToAFullBlockOfPaddingBytes) {
  for (const KnownAnswer& vector : kKnownAnswers) {
    SCOPED_TRACE(vector.name);
    const std::size_t block = CbcCipher::BlockSize(vector.algorithm);
    Bytes key = FromHex(vector.key), iv = FromHex(vector.iv);
    // The lengths sit around the block boundary: empty, one byte, one short of a block, a full
    // block, and two blocks and a bit. The braces around 0 and 1 give the list a single element
    // type.
    for (std::size_t length : {std::size_t{0}, std::size_t{1}, block - 1, block, 2 * block + 3}) {
      Bytes plain(length, 0x5A);
      Bytes padded = plain;
      // Gives 1 up to a full block, never 0: with 16-byte blocks, 15 bytes get 1, 16 get 16 more
      // and 35 get 13. The count is also the value of each added byte.
      std::size_t padding = block - length % block;
      padded.insert(padded.end(), padding, static_cast<std::uint8_t>(padding));

      auto cipher = CbcCipher::Encrypt(vector.algorithm, plain, key, iv, BlockPadding::Pkcs7);
      EXPECT_EQ(cipher, CbcCipher::Encrypt(vector.algorithm, padded, key, iv, BlockPadding::None)) << length;
      ASSERT_TRUE(cipher);
      EXPECT_EQ(CbcCipher::Decrypt(vector.algorithm, *cipher, key, iv, BlockPadding::Pkcs7), plain) << length;
    }
  }
}

// Encrypts the bad blocks without padding, so the decrypted bytes end exactly as written and only
// the PKCS #7 check can refuse them.
TEST(CbcCipher, RefusesBadPkcs7Padding) {
  const Bytes key = FromHex("0123456789abcdef"), iv = FromHex("1234567890abcdef");
  // The last byte is taken as the padding length. In the last entry it says 7, but the six bytes
  // before it hold 8, so they do not match.
  const std::string_view kBadPlainBlocks[] = {
      "5a5a5a5a5a5a5a00",  // padding length 0
      "5a5a5a5a5a5a5a09",  // longer than a block
      "5a5a5a5a5a030203",  // bytes that do not all hold the length
      "5a5a5a5a5a5a5a5a 0808080808080807",
  };
  for (std::string_view plain : kBadPlainBlocks) {
    auto cipher = CbcCipher::Encrypt(CipherAlgorithm::Des, FromHex(plain), key, iv, BlockPadding::None);
    ASSERT_TRUE(cipher);
    // Starts after the encryption, so the line it finds comes from Decrypt.
    Engine::LogCapture log;
    EXPECT_EQ(CbcCipher::Decrypt(CipherAlgorithm::Des, *cipher, key, iv, BlockPadding::Pkcs7), std::nullopt)
        << plain;
    EXPECT_TRUE(log.Contains("[DES] Decrypt failed: the padding does not check out")) << plain;
  }
}

TEST(CbcCipher, RefusesWrongSizesWithALogLine) {
  // The DES key must be neither weak nor semi-weak: that check comes before those on the iv and
  // the data, and would hide the error the later cases are after.
  const Bytes aesKey(16, 0x11), aesIv(16, 0x22), desKey = BytesOf("k3y.Des!"), desIv(8, 0x22);
  struct Case {
    std::string_view name;
    CipherAlgorithm algorithm;
    Bytes data, key, iv;
    // Picks the direction, which also decides the word "Encrypt" or "Decrypt" in the log line.
    bool encrypt;
    BlockPadding padding;
    std::string_view logged;
  };
  // Each case breaks one rule and keeps the other arguments valid, because the cipher stops at the
  // first error, checking key, iv, whole blocks and empty input in that order. In the last case
  // zero bytes are a whole number of blocks, so only the rule that padded cipher text has at least
  // one block refuses it.
  const Case kCases[] = {
      {"AES key of 15 bytes", CipherAlgorithm::Aes, Bytes(16), Bytes(15, 1), aesIv, true, BlockPadding::None,
       "[AES] Encrypt failed: the key is 15 bytes, AES takes 16, 24 or 32"},
      {"AES key of 33 bytes", CipherAlgorithm::Aes, Bytes(16), Bytes(33, 1), aesIv, false, BlockPadding::None,
       "[AES] Decrypt failed: the key is 33 bytes"},
      {"AES iv of 8 bytes", CipherAlgorithm::Aes, Bytes(16), aesKey, Bytes(8), true, BlockPadding::None,
       "[AES] Encrypt failed: the iv is 8 bytes, it must be 16"},
      {"AES plain data not whole blocks", CipherAlgorithm::Aes, Bytes(17), aesKey, aesIv, true,
       BlockPadding::None, "17 bytes are not a whole number of 16-byte blocks"},
      {"AES cipher text not whole blocks", CipherAlgorithm::Aes, Bytes(15), aesKey, aesIv, false,
       BlockPadding::None, "[AES] Decrypt failed: 15 bytes are not"},
      {"DES key of 7 bytes", CipherAlgorithm::Des, Bytes(8), Bytes(7, 1), desIv, true, BlockPadding::Pkcs7,
       "[DES] Encrypt failed: the key is 7 bytes, DES takes 8"},
      {"DES iv of 16 bytes", CipherAlgorithm::Des, Bytes(8), desKey, Bytes(16), true, BlockPadding::Pkcs7,
       "[DES] Encrypt failed: the iv is 16 bytes, it must be 8"},
      {"DES cipher text not whole blocks", CipherAlgorithm::Des, Bytes(12), desKey, desIv, false,
       BlockPadding::Pkcs7, "[DES] Decrypt failed: 12 bytes are not"},
      {"DES empty padded cipher text", CipherAlgorithm::Des, Bytes(), desKey, desIv, false,
       BlockPadding::Pkcs7, "padded cipher text cannot be empty"},
  };
  for (const Case& c : kCases) {
    Engine::LogCapture log;
    auto result = c.encrypt ? CbcCipher::Encrypt(c.algorithm, c.data, c.key, c.iv, c.padding)
                            : CbcCipher::Decrypt(c.algorithm, c.data, c.key, c.iv, c.padding);
    EXPECT_EQ(result, std::nullopt) << c.name;
    EXPECT_TRUE(log.Contains(c.logged)) << c.name;
  }
}

// The lowest bit of each key byte is parity and is masked out, so the key of zero bytes counts as
// the listed key of 0x01 bytes. The last two keys are semi-weak, the others weak.
TEST(CbcCipher, RefusesWeakDesKeysWhateverTheirParityBits) {
  const Bytes iv(8, 0);
  const std::string_view kWeakKeys[] = {"0101010101010101", "0000000000000000", "fefefefefefefefe",
                                        "1f1f1f1f0e0e0e0e", "011f011f010e010e", "e0fee0fef1fef1fe"};
  for (std::string_view key : kWeakKeys) {
    Engine::LogCapture log;
    // Data and iv have valid sizes, so the key is the only reason to refuse.
    EXPECT_EQ(CbcCipher::Encrypt(CipherAlgorithm::Des, Bytes(8), FromHex(key), iv, BlockPadding::Pkcs7),
              std::nullopt)
        << key;
    EXPECT_TRUE(log.Contains("weak or semi-weak")) << key;
  }
}

// Key, iv and data all contain the same marker, so one search of the log covers them. The AES call
// fails on its 12 bytes of data; the DES call has valid sizes and gets as far as the cipher
// itself.
TEST(CbcCipher, NeverLogsKeysIvsOrData) {
  const Bytes key = BytesOf("LogMeNotKey16ch!"), iv = BytesOf("LogMeNotIv16chr!");
  Engine::LogCapture log;
  CbcCipher::Decrypt(CipherAlgorithm::Aes, BytesOf("LogMeNotData"), key, iv, BlockPadding::None);
  CbcCipher::Decrypt(CipherAlgorithm::Des, BytesOf("LogMeNotDataDES!"), BytesOf("LogMeNot"),
                     BytesOf("LogMeNot"), BlockPadding::Pkcs7);
  // Without a logged line the next check would pass while proving nothing.
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_FALSE(log.Contains("LogMeNot"));
}

}  // namespace
}  // namespace TavPlugin::Security
