// A run killed at any step of a patch chain: the next start finds the old set or the new one,
// never a mix, and verification passes on it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/resources/patch_commit.h"
#include "services/update/update_manager.h"
#include "services/update/update_test_support.h"

namespace TavPlugin::Update::Testing {
namespace {

constexpr int kKilled = 9;
const char* const kNames[] = {"UI_!_A", "UI_!_B", "UI_!_C"};
// In the old set; the new one deletes it.
const char* const kGone = "UI_!_D";

std::string Contents(const std::string& name, int version) {
  return name + " of version " + std::to_string(version);
}

class UpdateChainKillTest : public UpdateTest {
 protected:
  ~UpdateChainKillTest() override { Res::SetPatchStepObserver({}); }

  // Level 1 in place; the server offers level 2, each file carrying its version.
  void Prepare() {
    fs::remove_all(DownloadDir());
    StartApp();
    std::map<std::string, std::pair<int, std::string>> old;
    for (const char* name : kNames)
      old[name] = {1, Contents(name, 1)};
    old[kGone] = {1, Contents(kGone, 1)};
    Install(1, old);
    Publish(2, 2, Offered());
    StartApp();
  }

  std::vector<AnswerPatch> Offered() {
    std::vector<AnswerPatch> offered;
    for (const char* name : kNames)
      offered.push_back(Offer(name, 2, Contents(name, 2)));
    offered.push_back({kGone, 2, ""});
    return offered;
  }

  void RunChain() {
    Manager().Init(kVersionCode);
    Check();
    ASSERT_TRUE(RunUntilHeard("FindPatchUpdate"));
    Manager().GotoPatchUpdate();
    ASSERT_TRUE(RunUntilHeard("PassUpdate"));
  }

  // The version every file and the index are at; -1 for a mix.
  int SetVersion() {
    const int level = Manager().PatchVersionCode();
    for (const char* name : kNames) {
      const std::string contents = Engine::Testing::RawFile(DownloadDir() / name);
      const int version = contents == Contents(name, 1) ? 1 : contents == Contents(name, 2) ? 2 : -1;
      if (version != level) return -1;
    }
    const bool goneThere = fs::exists(DownloadDir() / kGone);
    if (goneThere != (level == 1)) return -1;
    if (goneThere && Engine::Testing::RawFile(DownloadDir() / kGone) != Contents(kGone, 1)) return -1;
    return level;
  }
};

TEST_F(UpdateChainKillTest, ARunKilledAtAnyStepLeavesTheOldOrTheNewSet) {
  // The child of the death test is a fork of this process; the stand-in is a process of its own.
  GTEST_FLAG_SET(death_test_style, "fast");
  struct Case {
    std::string step;
    int expected;
  };
  std::vector<Case> cases;
  for (const char* name : kNames)
    cases.push_back({std::string("staged ") + name, 1});
  cases.push_back({"journal", 2});
  for (const char* name : kNames)
    cases.push_back({std::string("placed ") + name, 2});
  cases.push_back({std::string("removed ") + kGone, 2});
  cases.push_back({"index", 2});
  cases.push_back({"committed", 2});
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.step);
    Prepare();
    const std::size_t fetchedBefore = Fetches().size();
    EXPECT_EXIT(
        {
          Res::SetPatchStepObserver([&c](std::string_view step) {
            if (step == c.step) ::_exit(kKilled);
          });
          RunChain();
        },
        testing::ExitedWithCode(kKilled), "");

    // The next start.
    StartApp();
    Manager().Init(kVersionCode);
    EXPECT_EQ(SetVersion(), c.expected);
    // An answer with nothing newer: the client verifies what it has.
    Publish(0, c.expected, {});
    Check();
    ASSERT_TRUE(RunUntil([&] { return listener_->Heard("PassUpdate") || listener_->Heard("VerifyFail"); }));
    EXPECT_TRUE(listener_->Heard("VerifySuccess")) << "the set in place is sound";

    if (c.expected == 1) {
      // Files that passed their digest before the kill are not fetched again.
      const std::size_t fetchedByTheKilledRun = Fetches().size() - fetchedBefore;
      ASSERT_EQ(fetchedByTheKilledRun, k + 1);
      Publish(2, 2, Offered());
      StartApp();
      RunChain();
      EXPECT_EQ(SetVersion(), 2);
      EXPECT_EQ(Fetches().size() - fetchedBefore - fetchedByTheKilledRun, std::size(kNames) - (k + 1));
    }
  }
}

}  // namespace
}  // namespace TavPlugin::Update::Testing
