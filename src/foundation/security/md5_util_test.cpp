/*
 * Checks the digests against published values, the file digest against the in-memory one, the
 * failure path for files, and the comparison that ignores case. The file tests work in a scratch
 * folder of their own. Expected log lines are caught by a LogCapture, which must exist before the
 * calls it watches.
 */
#include "foundation/security/md5_util.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/log.h"
#include "foundation/security/test_support.h"

namespace TavPlugin::Security {
namespace {

struct Vector {
  std::string_view text, digest;
};

// RFC 1321, appendix A.5.
constexpr Vector kRfc1321[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(MD5Util, GivesTheRfc1321DigestsInLowerCaseHex) {
  for (const Vector& vector : kRfc1321) {
    // The text overload forwards to the byte overload, and both are held to the same digest.
    EXPECT_EQ(MD5Util::GetMD5(vector.text), vector.digest) << vector.text;
    EXPECT_EQ(MD5Util::GetMD5(Testing::BytesOf(vector.text)), vector.digest) << vector.text;
  }
}

TEST(MD5Util, DigestsFilesLikeTheirBytes) {
  Testing::ScratchFolder folder;
  // Larger than one read, so the pieces must add up.
  std::string big;
  // These 200,000 bytes take three full reads of 65,536 and a last one of 3,392. Since 7 is odd,
  // the pattern runs through all 256 byte values, line ends and zeros included.
  for (int i = 0; i < 200'000; ++i)
    big += static_cast<char>(i * 7);
  for (const auto& [name, content] :
       {std::pair<std::string, std::string>{"empty", ""}, {"abc", "abc"}, {"big.bin", big}}) {
    // The unnamed stream closes at the end of this statement, so the content is on file before it
    // is digested.
    std::ofstream(folder / name, std::ios::binary) << content;
    EXPECT_EQ(MD5Util::GetMD5ForFile(folder / name), MD5Util::GetMD5(content)) << name;
  }
  // A fixed digest as well, because the loop alone would pass if both functions were wrong alike.
  EXPECT_EQ(MD5Util::GetMD5ForFile(folder / "abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(MD5Util, AMissingFileLogsAndGivesNothing) {
  Testing::ScratchFolder folder;
  Engine::LogCapture log;
  EXPECT_EQ(MD5Util::GetMD5ForFile(folder / "missing"), std::nullopt);
  EXPECT_EQ(MD5Util::GetMD5ForFile(folder.Path()), std::nullopt) << "a folder is no file";
  EXPECT_TRUE(log.Contains("[MD5] cannot"));
}

TEST(MD5Util, EqualIgnoreCaseComparesDigestsWhateverTheirCase) {
  struct Case {
    std::string_view a, b;
    bool equal;
  };
  constexpr Case kCases[] = {
      {"ABC", "abc", true},   {"900150983CD24FB0D6963F7D28E17F72", "900150983cd24fb0d6963f7d28e17f72", true},
      {"", "", true},         {"abc", "abd", false},
      {"abc", "abcd", false}, {"abc", "", false},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(MD5Util::EqualIgnoreCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
  }
}

}  // namespace
}  // namespace TavPlugin::Security
