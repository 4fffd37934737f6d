#include "foundation/security/des_file_util.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/log.h"
#include "foundation/security/des_util.h"
#include "foundation/security/file_bytes.h"
#include "foundation/security/test_support.h"

namespace TavPlugin::Security {
namespace {

using Testing::BytesOf;

constexpr std::string_view kKey = "tstKey#8";
constexpr std::string_view kIv = "tstIv-08";

std::string Content(const std::filesystem::path& path) {
  auto bytes = FileBytes::Read(path, "[test]");
  return bytes ? std::string(AsText(*bytes)) : "(unreadable)";
}

TEST(DESFileUtil, TextFilesHoldBase64AndByteFilesRawCipherBytes) {
  Testing::ScratchFolder folder;
  const std::string_view kText = "8 bytes!";

  ASSERT_TRUE(DESFileUtil::WriteAllText(folder / "text", kText, kKey, kIv));
  EXPECT_EQ(Content(folder / "text"), DESUtil::Encrypt(kText, kKey, kIv));
  EXPECT_EQ(DESFileUtil::ReadAllText(folder / "text", kKey, kIv), kText);

  ASSERT_TRUE(DESFileUtil::WriteAllBytes(folder / "bytes", AsBytes(kText), kKey, kIv));
  EXPECT_EQ(BytesOf(Content(folder / "bytes")), DESUtil::Encrypt(AsBytes(kText), kKey, kIv));
  EXPECT_EQ(Content(folder / "bytes").size(), 16u);
  EXPECT_EQ(DESFileUtil::ReadAllBytes(folder / "bytes", kKey, kIv), BytesOf(kText));
}

TEST(DESFileUtil, DefaultFormsConvertFilesBothWays) {
  Testing::IsolatedKeys isolated;
  CipherKeys::SetDefaultKeys("DESKey", {std::string(kKey), std::string(kIv)});
  Testing::ScratchFolder folder;
  const std::string_view kIndex = "{\"Version\":3,\"Patches\":{}}";

  ASSERT_TRUE(DESFileUtil::DefaultWrite(folder / ".patchIndex", kIndex));
  EXPECT_EQ(DESFileUtil::ReadAllText(folder / ".patchIndex", kKey, kIv), kIndex);
  EXPECT_EQ(DESFileUtil::DefaultRead(folder / ".patchIndex"), kIndex);

  std::ofstream(folder / "ClientConfig.json", std::ios::binary) << kIndex;
  ASSERT_TRUE(DESFileUtil::DefaultEncrypt(folder / "ClientConfig.json", folder / "ClientConfig.bytes"));
  EXPECT_EQ(Content(folder / "ClientConfig.bytes"), Content(folder / ".patchIndex"));
  ASSERT_TRUE(DESFileUtil::DefaultDecrypt(folder / "ClientConfig.bytes", folder / "plain.json"));
  EXPECT_EQ(Content(folder / "plain.json"), kIndex);
}

TEST(DESFileUtil, FailuresLogAndLeaveTargetsAlone) {
  Testing::IsolatedKeys isolated;
  Testing::ScratchFolder folder;
  std::ofstream(folder / "target", std::ios::binary) << "old content";
  std::ofstream(folder / "plain", std::ios::binary) << "plain text";
  Engine::LogCapture log;

  EXPECT_FALSE(DESFileUtil::DefaultEncrypt(folder / "plain", folder / "target")) << "no default key";
  EXPECT_FALSE(DESFileUtil::DefaultDecrypt(folder / "missing", folder / "target"));
  CipherKeys::SetDefaultKeys("DESKey", {std::string(kKey), std::string(kIv)});
  EXPECT_FALSE(DESFileUtil::DefaultDecrypt(folder / "plain", folder / "target")) << "not cipher text";
  EXPECT_EQ(DESFileUtil::ReadAllBytes(folder / "plain", kKey, kIv), std::nullopt);
  EXPECT_EQ(DESFileUtil::ReadAllText(folder / "target", "otherKey", kIv), std::nullopt);

  EXPECT_EQ(Content(folder / "target"), "old content");
  EXPECT_TRUE(log.Contains("[DES] DefaultEncrypt failed: no default DES key is configured"));
  EXPECT_TRUE(log.Contains("[DES] cannot open"));
  EXPECT_TRUE(log.Contains("[DES] Decrypt failed: 10 bytes are not a whole number of 8-byte blocks"));
}

}  // namespace
}  // namespace TavPlugin::Security
