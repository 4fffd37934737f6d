/*
 * Checks PendingGoods against real files in a temporary folder. Building a second object on the
 * same folder plays the part of a restarted process, since the file is all the two share. The
 * failure cases are provoked through the file system: cut-off JSON for a damaged file, and a
 * folder standing where a file should go for a failed move or write.
 */
#include "services/iap/pending_goods.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log.h"
#include "engine/testing/temporary_folder.h"
#include "foundation/json/json.h"

namespace GameClient {
namespace {

using namespace TavPlugin::Data::Json;

class PendingGoodsTest : public testing::Test {
 protected:
  // Every call gives a new object on the same file, with nothing loaded yet.
  PendingGoods Goods() {
    return PendingGoods(TavPlugin::FileStore(folder_.Path().string() + "/"), "iap/goods");
  }
  std::filesystem::path File(const std::string& name = "iap/goods") const { return folder_.Path() / name; }

  Engine::Testing::TemporaryFolder folder_{"pending_goods"};
};

TEST_F(PendingGoodsTest, GoodsOutliveTheProcessUntilTaken) {
  {
    PendingGoods goods = Goods();
    goods.Load();
    goods.Add(JArray::Parse(R"([{"coin":1}])"));
    // The empty array and the null after it must add nothing and do no harm.
    goods.Add(JArray::Parse("[]"));
    goods.Add(nullptr);
    goods.Add(JArray::Parse(R"([{"gem":2},{"coin":3}])"));
  }
  PendingGoods later = Goods();
  later.Load();
  // One item from the first Add, none from the empty and null ones, two from the last: 1 + 0 + 0 +
  // 2 = 3.
  EXPECT_EQ(later.Count(), 3);
  EXPECT_EQ(later.Take()->ToString(), R"([{"coin":1},{"gem":2},{"coin":3}])");
  EXPECT_EQ(later.Take()->ToString(), "[]");
  // Shows that Take emptied the file and not just the list in memory.
  PendingGoods third = Goods();
  third.Load();
  EXPECT_EQ(third.Count(), 0);
}

// A file that cannot be opened reads as an empty string, so a missing file fails the comparisons
// below rather than stopping the test.
std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(PendingGoodsTest, ADamagedFileIsKeptAsideBesideOlderCopiesNotWrittenOver) {
  std::filesystem::create_directories(File().parent_path());
  std::ofstream(File("iap/goods.bad")) << "an older damaged copy";
  // The text breaks off inside a string, so it does not parse as an array.
  std::ofstream(File()) << R"([{"coin":1}, {"gem)";
  Engine::LogCapture log;
  PendingGoods goods = Goods();
  goods.Load();
  EXPECT_EQ(goods.Count(), 0);
  EXPECT_TRUE(log.Contains("do not read"));
  EXPECT_EQ(Contents(File("iap/goods.bad")), "an older damaged copy");
  EXPECT_EQ(Contents(File("iap/goods.bad.2")), R"([{"coin":1}, {"gem)");
  goods.Add(JArray::Parse(R"([{"coin":5}])"));
  // The move freed the original name, so new goods are written there as usual.
  EXPECT_EQ(Contents(File()), R"([{"coin":5}])");
}

TEST_F(PendingGoodsTest, ADamagedFileThatCannotBeMovedAsideIsNeverWrittenOver) {
  std::filesystem::create_directories(File().parent_path());
  std::ofstream(File()) << R"([{"coin":1}, {"gem)";
  // A folder where the copy goes: the move fails.
  std::filesystem::create_directories(File("iap/goods.bad"));
  Engine::LogCapture log;
  PendingGoods goods = Goods();
  goods.Load();
  goods.Add(JArray::Parse(R"([{"coin":5}])"));
  EXPECT_EQ(goods.Count(), 1) << "kept in memory";
  EXPECT_EQ(Contents(File()), R"([{"coin":1}, {"gem)");
  EXPECT_TRUE(log.Contains("cannot be moved aside"));
}

TEST_F(PendingGoodsTest, GoodsThatCannotBeWrittenStayPendingAndAreNotHandedOut) {
  // A folder where the file belongs: every write fails.
  std::filesystem::create_directories(File());
  Engine::LogCapture log;
  PendingGoods goods = Goods();
  goods.Load();
  goods.Add(JArray::Parse(R"([{"coin":1}])"));
  EXPECT_EQ(goods.Count(), 1) << "kept in memory";
  EXPECT_EQ(goods.Take()->ToString(), "[]") << "a start after this one would find them again";
  EXPECT_EQ(goods.Count(), 1);
  EXPECT_TRUE(log.Contains("stay pending"));
  // With the folder gone the path is free again: the same object can now write its emptied list,
  // and so hands out the goods it held back.
  std::filesystem::remove(File());
  EXPECT_EQ(goods.Take()->ToString(), R"([{"coin":1}])");
}

}  // namespace
}  // namespace GameClient
