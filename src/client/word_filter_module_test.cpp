// Masking listed words: the subsequence match with its gap limit, case and code points, the
// refused masks, and the word list's arrival from the text resource.
#include "client/word_filter_module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "engine/testing/temporary_folder.h"

namespace GameClient {
namespace {

// One row of the table: the list and arguments handed to Filter, then what it must give back. Rows
// are filled by position, so a member moved here must move in every row.
struct FilterCase {
  const char* name;
  const char* words;  // the resource's text
  const char* content;
  int filterDeep;
  bool checkOnly;
  bool trim;
  const char* mask;
  bool answer;
  const char* result;
};

TEST(WordFilterTest, MasksEveryListedWordFoundAsASubsequence) {
  // Two rows worth tracing: aba in ab---a matches at 0, 1 and 5, where the last jump is let
  // through because a is the word's first character, so six code points are masked. With the mask
  // a, the word bad shrinks to bd, which matches bad at 0 and 2 within a gap of 1 and gives aaa.
  const FilterCase cases[] = {
      {"one gap character allowed", "bad", "b-a-d", 1, false, false, "*", true, "*****"},
      {"no gap allowed", "bad", "b-a-d", 0, false, false, "*", false, "b-a-d"},
      {"a gap too wide", "bad", "b--a-d", 1, false, false, "*", false, "b--a-d"},
      {"in the middle of a text", "bad", "so bad!", 0, false, false, "*", true, "so ***!"},
      {"case ignored", "bad", "BaD", 0, false, false, "*", true, "***"},
      {"case of the list ignored", "BAD", "bad", 0, false, false, "*", true, "***"},
      {"both occurrences", "bad", "bad or bad", 0, false, false, "*", true, "*** or ***"},
      {"each word of the list", "bad\r\nugly", "ugly and bad", 0, false, false, "*", true, "**** and ***"},
      {"empty lines skipped", "\r\nbad\r\n", "bad", 0, false, false, "*", true, "***"},
      {"one mask per code point", "坏蛋", "你坏蛋", 0, false, false, "*", true, "你**"},
      {"a gap of one CJK character", "坏蛋", "坏的蛋", 1, false, false, "*", true, "***"},
      {"case beyond ASCII", "плохо", "ПЛОХО!", 0, false, false, "#", true, "#####!"},
      {"a mask of two characters", "bad", "bad", 0, false, false, "<>", true, "<><><>"},
      {"a mask of a CJK character", "bad", "a bad day", 0, false, false, "口", true, "a 口口口 day"},
      // Only the first occurrence of each character is tried: the a is too far from the first b,
      // and the later b is never tried.
      {"no retry from a later b", "bad", "b-xbad", 0, false, false, "*", false, "b-xbad"},
      // The word's first character again is never held to the gap.
      {"a repeat of the first character", "aba", "ab---a", 0, false, false, "*", true, "******"},
      {"check only: found", "bad", "so bad", 0, true, false, "*", true, "so bad"},
      {"check only: not found", "bad", "so good", 0, true, false, "*", false, "so good"},
      {"trimmed", "bad", " \t bad \u3000", 0, false, true, "*", true, "***"},
      {"trimmed, nothing found", "bad", "  good  ", 0, false, true, "*", false, "good"},
      {"not trimmed", "bad", "  good  ", 0, false, false, "*", false, "  good  "},
      {"the mask taken out of a word", "b*ad", "bad", 0, false, false, "*", true, "***"},
      {"a letter as the mask: taken out of the word", "bad", "bad", 1, false, false, "a", true, "aaa"},
      {"a word that is only the mask", "**", "a**b", 0, false, false, "*", false, "a**b"},
      {"an empty list", "", "bad", 0, false, false, "*", false, "bad"},
  };
  for (const FilterCase& each : cases) {
    SCOPED_TRACE(each.name);
    WordFilterModule filter;
    // Sets the list directly, so these rows need no resource folder and no running frames.
    filter.SetFilterWords(each.words);
    // A value no row expects, so a path through Filter that forgot to write result would fail the
    // comparison below.
    std::string result = "stale";
    EXPECT_EQ(filter.Filter(each.content, result, each.filterDeep, each.checkOnly, each.trim, each.mask),
              each.answer);
    EXPECT_EQ(result, each.result);
  }
}

TEST(WordFilterTest, RefusesAMaskThatCouldNeverEnd) {
  // A is not cut out of bad because the cut is exact, yet it equals a once case is ignored. *d
  // does not occur whole in bad, but its d does. X passes bad and is refused at fox.
  const struct {
    const char* name;
    const char* mask;
  } cases[] = {{"empty", ""},
               {"a letter of a word in another case", "A"},
               {"one character of a longer mask", "*d"},
               {"a letter of a later word in another case", "X"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    WordFilterModule filter;
    // Both words occur in the content, so an unchanged result also shows that bad was not masked
    // before fox caused the refusal.
    filter.SetFilterWords("bad\r\nfox");
    Engine::LogCapture log;
    std::string result;
    EXPECT_FALSE(filter.Filter(" bad fox ", result, 1, false, true, each.mask));
    EXPECT_EQ(result, "bad fox") << "the text stays as it came (trimmed)";
    // False is also the answer for a plain miss; the log line is what tells a refusal apart.
    EXPECT_TRUE(log.Contains("[WordFilterModule]"));
  }
}

TEST(WordFilterTest, ALineEndOtherThanCrLfLeavesOneWord) {
  WordFilterModule filter;
  filter.SetFilterWords("bad\nugly");
  // An assertion that stops the test, since the next line dereferences the optional.
  ASSERT_TRUE(filter.FilterWords().has_value());
  EXPECT_EQ(*filter.FilterWords(), (std::vector<std::string>{"bad\nugly"}));
  filter.SetFilterWords("bad\r\n\r\nugly\r\n");
  // Three CR LF pairs make four pieces, with empty ones between the two words and after the last.
  // The earlier list is replaced, not added to.
  EXPECT_EQ(*filter.FilterWords(), (std::vector<std::string>{"bad", "", "ugly", ""}));
}

// Runs real loads from a temporary folder. folder_ is declared before runtime_, so the runtime is
// destroyed first, while its folder object still exists.
class WordFilterLoadTest : public testing::Test {
 protected:
  WordFilterLoadTest() { Engine::Application::SetResourcesFolder(folder_.Path()); }
  ~WordFilterLoadTest() override {
    Engine::Resources::UnloadAll();
    Engine::Application::SetResourcesFolder({});
  }

  void WriteWords(std::string_view text) {
    // The unnamed stream closes at the end of this statement, so the file is complete before
    // anything loads it. Binary mode keeps the CR LF pairs exactly as given.
    std::ofstream(folder_.Path() / "WordFilter.txt", std::ios::binary) << text;
    Engine::Resources::UnloadAll();
  }
  // Gives up after 600 steps of 1/60 second, ten seconds of game time, so a load that never
  // answers fails the test instead of hanging it. The condition is tested before each step, so
  // none is taken when it already holds.
  bool StepUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 600 && !done(); ++frame)
      runtime_.Step(1.0f / 60.0f);
    return done();
  }

  Engine::Testing::TemporaryFolder folder_{"word_filter"};
  Engine::Runtime runtime_;
};

TEST_F(WordFilterLoadTest, BeforeTheListArrivesNothingIsMaskedAndTheTextComesBackTrimmed) {
  WriteWords("bad\r\nugly\r\n");
  WordFilterModule filter;
  filter.Ready();
  std::string result;
  // No frame has been stepped since Ready, so the list cannot be there yet.
  EXPECT_FALSE(filter.Filter("  bad  ", result, 0, false, true, "*"));
  EXPECT_EQ(result, "bad");

  ASSERT_TRUE(StepUntil([&] { return filter.FilterWords().has_value(); }));
  EXPECT_TRUE(filter.Filter("  bad  ", result, 0, false, true, "*"));
  EXPECT_EQ(result, "***");
}

TEST_F(WordFilterLoadTest, WithoutTheResourceTheFilterStaysEmpty) {
  // No word file is written in this test, so the load has nothing to find.
  WordFilterModule filter;
  Engine::LogCapture log;
  filter.Ready();
  // Waits for the warning because an empty list alone proves nothing: it is just as empty before
  // the load has answered.
  ASSERT_TRUE(StepUntil([&] { return log.Contains("[WordFilterModule]"); }));
  EXPECT_FALSE(filter.FilterWords().has_value());
}

TEST_F(WordFilterLoadTest, AListArrivingAfterTheModuleIsGoneIsDropped) {
  WriteWords("bad");
  auto gone = std::make_unique<WordFilterModule>();
  gone->Ready();
  WordFilterModule kept;
  kept.Ready();
  // Destroyed before the first step, while its load is still unanswered.
  gone.reset();
  // Both loads were asked for together; once the kept module has its list, the other answer has
  // come as well and found nothing to write into (the sanitize build sees a write into freed memory).
  ASSERT_TRUE(StepUntil([&] { return kept.FilterWords().has_value(); }));
  EXPECT_EQ(*kept.FilterWords(), std::vector<std::string>{"bad"});
}

}  // namespace
}  // namespace GameClient
