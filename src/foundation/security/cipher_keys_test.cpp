#include "foundation/security/cipher_keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/log.h"
#include "foundation/security/aes_key.h"
#include "foundation/security/des_key.h"
#include "foundation/security/test_support.h"

namespace TavPlugin::Security {
namespace {

void WriteFile(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

TEST(CipherKeysParse, ReadsTheKeyAndIvLines) {
  struct Case {
    std::string_view name, text, key, iv;
  };
  constexpr Case kCases[] = {
      {"plain", "key=abc\niv=def\n", "abc", "def"},
      {"any order, no final newline", "iv=def\nkey=abc", "abc", "def"},
      {"CRLF line ends", "key=abc\r\niv=def\r\n", "abc", "def"},
      {"byte order mark", "\xEF\xBB\xBFkey=abc\niv=def", "abc", "def"},
      {"comments and blank lines", "# test keys\n\nkey=abc\n\n#iv=no\niv=def\n", "abc", "def"},
      {"blanks and = belong to the value", "key= a=b \niv==\n", " a=b ", "="},
      {"UTF-8 value", "key=\xE5\xAF\x86\xE9\x92\xA5\niv=x", "\xE5\xAF\x86\xE9\x92\xA5", "x"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(CipherKeys::Parse(c.text), (KeyMaterial{std::string(c.key), std::string(c.iv)})) << c.name;
  }
}

TEST(CipherKeysParse, RefusesMalformedTextWithoutQuotingIt) {
  struct Case {
    std::string_view text, reason;
  };
  constexpr Case kCases[] = {
      {"", "no \"key=...\" line"},
      {"iv=secretvalue", "no \"key=...\" line"},
      {"key=secretvalue", "no \"iv=...\" line"},
      {"key=secretvalue\nKEY=secretvalue\niv=x", "line 2 is neither"},
      {"key = secretvalue\niv=x", "line 1 is neither"},
      {"key=secretvalue\niv=x\nkey=secretvalue", "line 3 repeats a field"},
  };
  for (const Case& c : kCases) {
    std::string error;
    EXPECT_EQ(CipherKeys::Parse(c.text, &error), std::nullopt) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
    EXPECT_EQ(error.find("secretvalue"), std::string::npos) << error;
  }
}

TEST(CipherKeysLoad, ReadsKeyFilesFromTheResourcesFolder) {
  Testing::IsolatedKeys isolated;
  Testing::ScratchFolder resources;
  WriteFile(resources / "Keys/AESKey.txt", "key=aes-file-key\niv=aes-file-iv\n");
  WriteFile(resources / "Keys/Other/Name.txt", "key=other-key\niv=other-iv\n");

  CipherKeys::SetResourcesDir(resources.Path());
  EXPECT_EQ(CipherKeys::Load("AESKey"), (KeyMaterial{"aes-file-key", "aes-file-iv"}));
  EXPECT_EQ(AESKey::DefaultKey(), "aes-file-key");
  EXPECT_EQ(AESKey::DefaultIV(), "aes-file-iv");
  EXPECT_EQ(AESKey::Key("Other/Name"), "other-key");
  EXPECT_EQ(DESKey::IV("Other/Name"), "other-iv");
}

TEST(CipherKeysLoad, FindsTheResourcesFolderThroughTheEnvironment) {
  Testing::IsolatedKeys isolated;
  Testing::ScratchFolder resources;
  WriteFile(resources / "Keys/DESKey.txt", "key=des-file\niv=des-iv\n");
  isolated.environment.Set("GAME_RESOURCES_DIR", resources.Path().string());

  EXPECT_EQ(CipherKeys::ResourcesDir(), resources.Path());
  EXPECT_EQ(DESKey::Default(), (KeyMaterial{"des-file", "des-iv"}));
}

TEST(CipherKeysLoad, PrefersSetKeysThenTheEnvironmentThenTheFile) {
  Testing::IsolatedKeys isolated;
  Testing::ScratchFolder resources;
  WriteFile(resources / "Keys/AESKey.txt", "key=from-file\niv=from-file\n");
  CipherKeys::SetResourcesDir(resources.Path());
  EXPECT_EQ(AESKey::DefaultKey(), "from-file");

  isolated.environment.Set("GAME_AES_KEY", "from-environment");
  isolated.environment.Set("GAME_AES_IV", "iv-environment");
  EXPECT_EQ(AESKey::Default(), (KeyMaterial{"from-environment", "iv-environment"}));
  EXPECT_EQ(DESKey::Default(), std::nullopt) << "each family has its own variables";

  CipherKeys::SetDefaultKeys("AESKey", {"from-test", "iv-test"});
  EXPECT_EQ(AESKey::Default(), (KeyMaterial{"from-test", "iv-test"}));

  CipherKeys::ClearDefaultKeys();
  EXPECT_EQ(AESKey::DefaultKey(), "from-environment");
}

TEST(CipherKeysLoad, FailsClearlyWhenNothingHoldsTheKey) {
  Testing::IsolatedKeys isolated;
  Testing::ScratchFolder resources;
  WriteFile(resources / "Keys/DESKey.txt", "key=secretvalue\n");

  struct Case {
    std::string_view name;
    std::function<void()> arrange;
    std::string_view asset, logged;
  };
  const Case kCases[] = {
      {"no resources folder", [] {}, "AESKey", "no resources folder is set (GAME_RESOURCES_DIR)"},
      {"no file", [&] { CipherKeys::SetResourcesDir(resources.Path()); }, "AESKey", "there is no file"},
      {"malformed file", [&] { CipherKeys::SetResourcesDir(resources.Path()); }, "DESKey",
       "is malformed: there is no \"iv=...\" line"},
      {"half the environment", [&] { isolated.environment.Set("GAME_DES_KEY", "secretvalue"); }, "DESKey",
       "GAME_DES_KEY is set but GAME_DES_IV is not"},
  };
  for (const Case& c : kCases) {
    c.arrange();
    Engine::LogCapture log;
    EXPECT_EQ(CipherKeys::Load(c.asset), std::nullopt) << c.name;
    EXPECT_TRUE(log.Contains(c.logged)) << c.name;
    EXPECT_FALSE(log.Contains("secretvalue")) << c.name;
  }
}

TEST(CipherKeysLoad, ForgetsReadFilesWhenTheFolderIsSetAgain) {
  Testing::IsolatedKeys isolated;
  Testing::ScratchFolder resources;
  WriteFile(resources / "Keys/AESKey.txt", "key=first\niv=x\n");
  CipherKeys::SetResourcesDir(resources.Path());
  EXPECT_EQ(AESKey::DefaultKey(), "first");

  WriteFile(resources / "Keys/AESKey.txt", "key=second\niv=x\n");
  EXPECT_EQ(AESKey::DefaultKey(), "first") << "read once and kept";
  CipherKeys::SetResourcesDir(resources.Path());
  EXPECT_EQ(AESKey::DefaultKey(), "second");
}

}  // namespace
}  // namespace TavPlugin::Security
