/*
 * Writes and reads encrypted files in a scratch folder, looking at the raw content as well as the
 * decrypted result. The cases cover the shared file format, text wrapped by an editor, and
 * failures, which are checked through the captured log.
 */
#include "foundation/security/aes_file_util.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/log.h"
#include "foundation/security/aes_util.h"
#include "foundation/security/file_bytes.h"
#include "foundation/security/test_support.h"

namespace TavPlugin::Security {
namespace {

using Testing::BytesOf;

// Key and iv are 16 bytes each; AES takes keys of 16, 24 or 32 bytes and works in blocks of 16.
constexpr std::string_view kKey = "test-key-16bytes";
constexpr std::string_view kIv = "test-iv-16-bytes";

// Reads the file without decrypting it. A failed read gives a text that no expected content
// equals, so it shows up as a mismatch.
std::string Content(const std::filesystem::path& path) {
  auto bytes = FileBytes::Read(path, "[test]");
  return bytes ? std::string(AsText(*bytes)) : "(unreadable)";
}

TEST(AESFileUtil, TextAndByteFilesBothHoldTheBase64Text) {
  Testing::ScratchFolder folder;
  const std::string_view kText = "{\"coins\":120}";

  ASSERT_TRUE(AESFileUtil::WriteAllText(folder / "text", kText, kKey, kIv));
  // The same text, key and iv give the same cipher text, so the file can be compared with a fresh
  // encryption.
  EXPECT_EQ(Content(folder / "text"), AESUtil::Encrypt(kText, kKey, kIv));
  EXPECT_EQ(AESFileUtil::ReadAllText(folder / "text", kKey, kIv), kText);

  ASSERT_TRUE(AESFileUtil::WriteAllBytes(folder / "bytes", AsBytes(kText), kKey, kIv));
  EXPECT_EQ(Content(folder / "bytes"), Content(folder / "text"));
  EXPECT_EQ(AESFileUtil::ReadAllBytes(folder / "bytes", kKey, kIv), BytesOf(kText));
}

TEST(AESFileUtil, ReadsTextFilesThatAnEditorWrapped) {
  Testing::ScratchFolder folder;
  auto cipher = AESUtil::Encrypt("a longer text that takes more than one block", kKey, kIv);
  ASSERT_TRUE(cipher);
  // Adds a UTF-8 byte order mark, a line break after 20 characters and one at the end. The
  // temporary stream closes at the end of the statement, so the content is on disk before the
  // read.
  std::ofstream(folder / "edited", std::ios::binary) << "\xEF\xBB\xBF" << cipher->substr(0, 20) << "\r\n"
                                                     << cipher->substr(20) << "\r\n";
  EXPECT_EQ(AESFileUtil::ReadAllText(folder / "edited", kKey, kIv),
            "a longer text that takes more than one block");
}

TEST(AESFileUtil, FailuresLogAndLeaveFilesAlone) {
  Testing::ScratchFolder folder;
  std::ofstream(folder / "existing", std::ios::binary) << "old content";
  Engine::LogCapture log;

  EXPECT_EQ(AESFileUtil::ReadAllText(folder / "missing", kKey, kIv), std::nullopt);
  EXPECT_EQ(AESFileUtil::ReadAllBytes(folder / "existing", kKey, kIv), std::nullopt) << "not Base64";
  // The 7-byte key makes encryption fail before the disk is touched, and the target exists, so the
  // content check below can prove it.
  EXPECT_FALSE(AESFileUtil::WriteAllText(folder / "existing", "new", "bad key", kIv));
  // Here encryption succeeds and the missing folder makes the write itself fail.
  EXPECT_FALSE(AESFileUtil::WriteAllBytes(folder / "no/such/folder", AsBytes("new"), kKey, kIv));

  EXPECT_EQ(Content(folder / "existing"), "old content");
  EXPECT_TRUE(log.Contains("[AES] cannot open"));
  EXPECT_TRUE(log.Contains("[AES] Decrypt failed: the cipher text is not valid Base64"));
  EXPECT_TRUE(log.Contains("[AES] Encrypt failed: the key is 7 bytes"));
  EXPECT_TRUE(log.Contains("[AES] cannot write"));
}

}  // namespace
}  // namespace TavPlugin::Security
