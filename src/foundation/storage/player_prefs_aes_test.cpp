/*
 * Checks PlayerPrefsAES from both sides: through its own getters and setters, and through the
 * engine's preference store beneath it, where the helpers decrypt or plant raw values. The
 * engine's store, the default AES keys and the number culture are shared by the whole process, so
 * the fixture sets all three before each test and afterwards restores the culture and clears the
 * keys. The tests cover the stored form, round trips, lenient parsing, silent defaults, damaged
 * values, a change of culture, and leaving the saving to the engine.
 */
#include "foundation/storage/player_prefs_aes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "engine/log.h"
#include "engine/platform/preferences.h"
#include "foundation/json/number_culture.h"
#include "foundation/security/aes_util.h"
#include "foundation/security/cipher_keys.h"
#include "foundation/storage/storage_test_support.h"

namespace TavPlugin {
namespace {

using Data::Json::NumberCulture;
using Security::CipherKeys;

// Key and IV are 16 characters each: AES takes keys of 16, 24 or 32 bytes, and CBC needs an IV of
// exactly one 16-byte block.
constexpr std::string_view kKey = "test-key-16bytes";
constexpr std::string_view kIv = "test-iv-16-bytes";

// Each test gets an empty preference store in its own folder, its own AES key and en-US numbers,
// and leaves the culture and the keys as it found them.
class PlayerPrefsAESTest : public testing::Test {
 protected:
  PlayerPrefsAESTest() {
    // Loading from the new scratch folder makes the shared store start empty, so that values set
    // by an earlier test cannot be read here.
    Engine::Preferences::Default().Load(folder_.Path());
    CipherKeys::SetDefaultKeys("AESKey", {std::string(kKey), std::string(kIv)});
    NumberCulture::SetCurrent("en-US");
  }
  ~PlayerPrefsAESTest() override {
    NumberCulture::SetCurrent(culture_);
    CipherKeys::ClearDefaultKeys();
  }

  // What the engine holds under the preference's digest, decrypted with the test key.
  static std::string StoredText(std::string_view name) {
    const std::string cipher = Engine::Preferences::Default().GetString(PlayerPrefsAES::StoredKey(name));
    // The fallback text matches no expected value, so a failed decryption shows up as a plain
    // mismatch in the test that called.
    return Security::AESUtil::Decrypt(cipher, kKey, kIv).value_or("<not decryptable>");
  }

  // Puts a raw value under the preference's digest, as a change outside the game would.
  static void StoreRaw(std::string_view name, std::string_view value) {
    Engine::Preferences::Default().SetString(PlayerPrefsAES::StoredKey(name), value);
  }

  Testing::ScratchFolder folder_;
  // Initialized before the constructor body switches to en-US, so it holds the culture that was
  // current before the test. It is a string of its own because the current culture changes during
  // the test.
  std::string culture_{NumberCulture::Current().Name()};
};

TEST_F(PlayerPrefsAESTest, StoresUnderTheLowerCaseMD5OfTheName) {
  // MD5("lang") as coreutils' md5sum gives it.
  EXPECT_EQ(PlayerPrefsAES::StoredKey("lang"), "7572559ca86e781ba8fe8073a0b725c6");
  PlayerPrefsAES::SetString("lang", "English");
  // The digest is written out rather than taken from StoredKey, so this checks where SetString
  // really put the value.
  EXPECT_TRUE(Engine::Preferences::Default().HasKey("7572559ca86e781ba8fe8073a0b725c6"));
  EXPECT_FALSE(Engine::Preferences::Default().HasKey("lang"));
}

TEST_F(PlayerPrefsAESTest, StoresTheValueAsAesTextNeverInTheClear) {
  PlayerPrefsAES::SetString("UDID", "device-1234");
  const std::string stored = Engine::Preferences::Default().GetString(PlayerPrefsAES::StoredKey("UDID"));
  EXPECT_EQ(stored.find("device-1234"), std::string::npos);
  // The texts can be compared directly because AES-CBC with the same key and IV gives the same
  // result for the same input.
  EXPECT_EQ(stored, Security::AESUtil::Encrypt("device-1234", kKey, kIv));
  EXPECT_EQ(PlayerPrefsAES::GetString("UDID"), "device-1234");
}

TEST_F(PlayerPrefsAESTest, NamesDifferingInCaseAreDifferentPreferences) {
  PlayerPrefsAES::SetInt("Lang", 1);
  PlayerPrefsAES::SetInt("lang", 2);
  EXPECT_EQ(PlayerPrefsAES::StoredKey("Lang"), "263ab2eac2168d940fe76675ef8b3081");
  EXPECT_EQ(PlayerPrefsAES::GetInt("Lang"), 1);
  EXPECT_EQ(PlayerPrefsAES::GetInt("lang"), 2);
}

TEST_F(PlayerPrefsAESTest, WritesEachTypeAsItsText) {
  struct Case {
    const char* what;
    std::function<void()> set;
    const char* text;
  };
  // Every case writes to the same name, so each one also replaces the text of the case before. The
  // large float shows the switch to exponent form: 10000000 has 8 digits, more than the 7 a float
  // keeps, so it is written as "1E+07".
  const Case kCases[] = {
      {"int", [] { PlayerPrefsAES::SetInt("v", 42); }, "42"},
      {"negative int", [] { PlayerPrefsAES::SetInt("v", std::numeric_limits<std::int32_t>::min()); },
       "-2147483648"},
      {"long", [] { PlayerPrefsAES::SetLong("v", 1'099'511'627'776LL); }, "1099511627776"},
      {"float", [] { PlayerPrefsAES::SetFloat("v", 1.5F); }, "1.5"},
      {"float, 7 digits", [] { PlayerPrefsAES::SetFloat("v", 1.0F / 3.0F); }, "0.3333333"},
      {"large float", [] { PlayerPrefsAES::SetFloat("v", 1e7F); }, "1E+07"},
      {"double, 15 digits", [] { PlayerPrefsAES::SetDouble("v", 0.1); }, "0.1"},
      {"double third", [] { PlayerPrefsAES::SetDouble("v", 1.0 / 3.0); }, "0.333333333333333"},
      {"true", [] { PlayerPrefsAES::SetBool("v", true); }, "True"},
      {"false", [] { PlayerPrefsAES::SetBool("v", false); }, "False"},
  };
  for (const Case& c : kCases) {
    c.set();
    // Looks at the stored text first and then at what GetString returns; a number read as a string
    // comes back as the text it was written as.
    EXPECT_EQ(StoredText("v"), c.text) << c.what;
    EXPECT_EQ(PlayerPrefsAES::GetString("v"), c.text) << c.what;
  }
}

TEST_F(PlayerPrefsAESTest, ReadsBackWhatWasWritten) {
  PlayerPrefsAES::SetInt("i", -17);
  PlayerPrefsAES::SetLong("l", std::numeric_limits<std::int64_t>::max());
  // The floating-point values are chosen to survive the trip through text: 0.25 is exact in
  // binary, and 123456.789 needs 9 digits, well within the 15 kept for a double. That is why exact
  // comparison is fine here.
  PlayerPrefsAES::SetFloat("f", 0.25F);
  PlayerPrefsAES::SetDouble("d", 123456.789);
  PlayerPrefsAES::SetBool("b", true);
  PlayerPrefsAES::SetString("s", "\xe4\xb8\xad\xe6\x96\x87 text");
  EXPECT_EQ(PlayerPrefsAES::GetInt("i", 0), -17);
  EXPECT_EQ(PlayerPrefsAES::GetLong("l", 0), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(PlayerPrefsAES::GetFloat("f", 0), 0.25F);
  EXPECT_EQ(PlayerPrefsAES::GetDouble("d", 0), 123456.789);
  EXPECT_TRUE(PlayerPrefsAES::GetBool("b", false));
  EXPECT_EQ(PlayerPrefsAES::GetString("s", "x"), "\xe4\xb8\xad\xe6\x96\x87 text");
}

TEST_F(PlayerPrefsAESTest, ParsesStoredTextsLeniently) {
  struct Case {
    const char* text;
    bool boolValue;         // read with the default false
    std::int32_t intValue;  // read with the default -1
  };
  // Spaces around the text, letter case and a leading plus are accepted. "-0" must give 0 and not
  // the default -1, which shows that it was parsed.
  const Case kCases[] = {
      {"true", true, -1},  {" TRUE ", true, -1}, {"False", false, -1},
      {" 12 ", false, 12}, {"+7", false, 7},     {"-0", false, 0},
  };
  for (const Case& c : kCases) {
    PlayerPrefsAES::SetString("v", c.text);
    EXPECT_EQ(PlayerPrefsAES::GetBool("v", false), c.boolValue) << c.text;
    EXPECT_EQ(PlayerPrefsAES::GetInt("v", -1), c.intValue) << c.text;
  }
}

TEST_F(PlayerPrefsAESTest, AnswersTheDefaultSilentlyForNothingOrAnUnfitText) {
  // The capture spans the whole test, and the last line expects it to be empty: a missing, empty
  // or unfit value is an ordinary case, not an error.
  Engine::LogCapture log;
  EXPECT_EQ(PlayerPrefsAES::GetString("never", "def"), "def");
  EXPECT_EQ(PlayerPrefsAES::GetInt("never", 5), 5);
  EXPECT_TRUE(PlayerPrefsAES::GetBool("never", true));

  PlayerPrefsAES::SetString("empty", "");
  // Passing "?" as the engine's default tells an empty stored text from a missing entry, for which
  // "?" would be the answer.
  EXPECT_EQ(Engine::Preferences::Default().GetString(PlayerPrefsAES::StoredKey("empty"), "?"), "")
      << "the cipher text of the empty text is empty";
  EXPECT_EQ(PlayerPrefsAES::GetString("empty", "def"), "def");

  // None of these is an int or a bool. "1.5" has a fraction, and "99999999999" is above the int32
  // limit of 2147483647, so it must give the default and not a wrapped number.
  for (const char* text : {"12a", "yes", "1.5", "99999999999", "abc"}) {
    PlayerPrefsAES::SetString("v", text);
    EXPECT_EQ(PlayerPrefsAES::GetInt("v", -3), -3) << text;
    EXPECT_FALSE(PlayerPrefsAES::GetBool("v", false)) << text;
  }
  PlayerPrefsAES::SetString("v", "abc");
  EXPECT_EQ(PlayerPrefsAES::GetFloat("v", 2.5F), 2.5F);
  EXPECT_EQ(PlayerPrefsAES::GetDouble("v", 2.5), 2.5);
  EXPECT_EQ(PlayerPrefsAES::GetLong("v", 8), 8);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PlayerPrefsAESTest, ADamagedStoredValueReadsAsTheDefaultWithOneLogLine) {
  struct Case {
    const char* what;
    const char* stored;
  };
  // The third text has 22 characters, which is no multiple of 4. Its length would be enough for 16
  // bytes, a whole block, so it is the missing Base64 padding that has to get it refused.
  const Case kCases[] = {
      {"not Base64", "not base64!"},
      {"no whole block", "QUJD"},  // Base64 of three bytes
      {"cut-off Base64", "QUJDREVGR0hJSktMTU5PUA"},
  };
  for (const Case& c : kCases) {
    StoreRaw("lang", c.stored);
    // Created anew for each case, so that the count of 1 belongs to a single GetString call.
    Engine::LogCapture log;
    EXPECT_EQ(PlayerPrefsAES::GetString("lang", "English"), "English") << c.what;
    ASSERT_EQ(log.Lines().size(), 1U) << c.what;
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error) << c.what;
    EXPECT_TRUE(log.Contains("[PlayerPrefsAES]")) << c.what;
    EXPECT_EQ(log.Lines()[0].text.find(c.stored), std::string::npos)
        << "the stored value stays out of the log";
    // Comes after the count because this read logs a line of its own. It shows that the typed
    // getters fall back in the same way.
    EXPECT_EQ(PlayerPrefsAES::GetInt("lang", 4), 4) << c.what;
  }
}

TEST_F(PlayerPrefsAESTest, NumbersFollowTheCurrentCulture) {
  // The assertion matters: if the switch failed, the texts below would be written with a point and
  // the checks would mislead.
  ASSERT_TRUE(NumberCulture::SetCurrent("de-DE"));
  PlayerPrefsAES::SetFloat("f", 1.5F);
  PlayerPrefsAES::SetDouble("d", -2.25);
  PlayerPrefsAES::SetInt("i", -1234567);
  EXPECT_EQ(StoredText("f"), "1,5");
  EXPECT_EQ(StoredText("d"), "-2,25");
  EXPECT_EQ(StoredText("i"), "-1234567") << "integers carry no separators";
  EXPECT_EQ(PlayerPrefsAES::GetFloat("f"), 1.5F);
  EXPECT_EQ(PlayerPrefsAES::GetDouble("d"), -2.25);

  // Read under another language, the same text means what that language says it means: the
  // comma is a group separator in en-US.
  ASSERT_TRUE(NumberCulture::SetCurrent("en-US"));
  // The stored "1,5" was not rewritten by the switch. With the comma taken as a group separator it
  // is skipped, and the digits 1 and 5 read as 15.
  EXPECT_EQ(PlayerPrefsAES::GetFloat("f"), 15.0F);
  EXPECT_EQ(PlayerPrefsAES::GetInt("i"), -1234567);
  // Only a new write brings the text into the form of the current culture.
  PlayerPrefsAES::SetFloat("f", 1.5F);
  EXPECT_EQ(StoredText("f"), "1.5");
}

TEST_F(PlayerPrefsAESTest, LeavesSavingToTheEngine) {
  PlayerPrefsAES::SetInt("GameModule.UnlockedLevel", 3);
  // The change is held in memory only. The folder was new and nothing has saved, so the
  // preferences file must not exist yet; if the layer saved by itself, both checks would fail.
  EXPECT_TRUE(Engine::Preferences::Default().HasUnsavedChanges());
  EXPECT_FALSE(std::filesystem::exists(Engine::Preferences::Default().FilePath()));
}

}  // namespace
}  // namespace TavPlugin
