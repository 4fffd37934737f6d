/*
 * Tests the hashes that device ids are built from, then the functions that read the model and the
 * id, each on small files written for the case. The last test goes through SystemInfo, with the
 * data folder pointed at the test's own and the kept id cleared before and after.
 */
#include "engine/platform/platform_device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/platform_hash.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class DeviceTest : public testing::Test {
 protected:
  DeviceTest() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test's name keep runs side by side out of each other's folder; a
    // folder left by an earlier run is removed first.
    root_ = fs::path(testing::TempDir()) /
            (std::string("device_") + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  ~DeviceTest() override { fs::remove_all(root_); }

  // An existing file is overwritten, so the loops below can reuse one name. The stream is a
  // temporary that closes at the end of its statement, so the contents are written before the path
  // is returned.
  fs::path Write(const std::string& name, const std::string& contents) {
    const fs::path path = root_ / name;
    std::ofstream(path, std::ios::binary) << contents;
    return path;
  }

  fs::path root_;
};

TEST(Sha256, MatchesPublishedVectors) {
  EXPECT_EQ(ToHex(Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // Two blocks after padding.
  EXPECT_EQ(ToHex(Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  // RFC 4231, test case 2.
  EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST_F(DeviceTest, IdFromTheMachineIdIsStableAndHidesIt) {
  const std::string machineId = "0123456789abcdef0123456789abcdef";
  const fs::path file = Write("machine-id", machineId + "\n");
  const std::string first = DeviceIdFromMachineId(file);
  EXPECT_EQ(first.size(), 32U);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(DeviceIdFromMachineId(file), first);
  EXPECT_NE(first, machineId);
  // Looks for the first eight digits too, so an id that merely carried part of the machine id
  // would fail.
  EXPECT_EQ(first.find(machineId.substr(0, 8)), std::string::npos);
  EXPECT_NE(DeviceIdFromMachineId(Write("other-machine-id", "fedcba9876543210fedcba9876543210\n")), first);
}

TEST_F(DeviceTest, UnusableMachineIdGivesNoId) {
  // Empty; 32 characters that are not hexadecimal; and valid digits, but 16 of them where 32 are
  // needed.
  for (const char* contents : {"", "not-hex-not-hex-not-hex-not-hex!", "0123456789abcdef"}) {
    SCOPED_TRACE(contents);
    EXPECT_EQ(DeviceIdFromMachineId(Write("machine-id", contents)), "");
  }
  EXPECT_EQ(DeviceIdFromMachineId(root_ / "missing"), "");
}

TEST_F(DeviceTest, StoredIdIsMadeOnceThenKept) {
  const fs::path file = root_ / "device-id";
  const std::string first = StoredDeviceId(file);
  EXPECT_EQ(first.size(), 32U);
  EXPECT_TRUE(fs::exists(file));
  // The second call has to read the file, as a freshly made random id would differ.
  EXPECT_EQ(StoredDeviceId(file), first);
}

TEST_F(DeviceTest, DamagedStoredIdIsReplaced) {
  LogCapture log;
  const fs::path file = Write("device-id", "garbage");
  const std::string id = StoredDeviceId(file);
  EXPECT_EQ(id.size(), 32U);
  EXPECT_TRUE(log.Contains("damaged"));
  // Shows that the new id took the place of the damaged text in the file and was not just
  // returned.
  EXPECT_EQ(StoredDeviceId(file), id);
}

TEST_F(DeviceTest, ModelComesFromTheProductName) {
  const struct {
    const char* contents;
    const char* expected;
  } cases[] = {
      {"ThinkPad X1 Carbon\n", "ThinkPad X1 Carbon"},
      {"  Box  \n", "Box"},
      {"\n", "Desktop"},
      {"bad\x01name\n", "Desktop"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contents);
    EXPECT_EQ(ReadDeviceModel(Write("product_name", c.contents)), c.expected);
  }
  EXPECT_EQ(ReadDeviceModel(root_ / "missing"), "Desktop");
  // 100 characters are cut to the limit of 64.
  EXPECT_EQ(ReadDeviceModel(Write("long", std::string(100, 'x'))).size(), 64U);
}

TEST_F(DeviceTest, SystemInfoGivesTheSameIdOnEveryCallAndNotTheMachineId) {
  // Without a machine id the id is kept in the data folder: keep it in the test's own.
  Application::SetPersistentDataPath(root_);
  // An id kept from an earlier call in this process would be returned as it is; clearing it makes
  // the next call work the id out.
  SystemInfo::SetDeviceUniqueIdentifierForTests("");
  const std::string first = SystemInfo::DeviceUniqueIdentifier();
  EXPECT_EQ(first.size(), 32U);
  EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), first);
  std::string machineId;
  // On a machine without this file the text stays empty, and the check below holds because the id
  // has 32 digits.
  std::ifstream("/etc/machine-id") >> machineId;
  EXPECT_NE(first, machineId);
  // Later tests must not be given an id that may come from this test's folder.
  SystemInfo::SetDeviceUniqueIdentifierForTests("");
  Application::SetPersistentDataPath({});
}

}  // namespace
}  // namespace Engine
