/*
 * Replaces a set of files through a journal, so that a stopped run can be completed later.
 * CommitStagedPatches checks the names, writes the journal and calls Apply; RecoverPatchCommit
 * reads the journal back and calls the same Apply. The journal is all that passes between the two
 * runs, and it stays until every move and deletion has succeeded.
 */
#include "foundation/resources/patch_commit.h"

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <system_error>
#include <utility>

#include "engine/log.h"
#include "engine/platform/platform_file.h"
#include "foundation/json/json.h"
#include "foundation/resources/download_names.h"

namespace TavPlugin::Res {

namespace {

namespace fs = std::filesystem;
using namespace TavPlugin::Data::Json;

// Built on first use; an empty function means that nobody is listening.
std::function<void(std::string_view)>& Observer() {
  static std::function<void(std::string_view)> observer;
  return observer;
}

fs::path JournalPath(const fs::path& downloadDir) {
  return downloadDir / std::string(COMMIT_JOURNAL_NAME);
}

// Renames are only lasting once the folder holding them reaches the disk.
void SyncFolder(const fs::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

// Used for a caller's commit and for a parsed journal alike, so names read from disk meet the same
// rules. One bad name refuses the whole set.
bool AllPatchNames(const PatchCommit& commit) {
  for (const auto* names : {&commit.place, &commit.remove}) {
    for (const std::string& name : *names) {
      if (!IsPatchName(name)) {
        Engine::Log::Error("[PatchCommit] '{}' is no patch name; nothing is committed", name);
        return false;
      }
    }
  }
  // The index gets the looser check because IsPatchName refuses ".patchIndex", the name it
  // normally carries.
  if (!commit.index.empty() && !IsSafeDownloadName(commit.index)) {
    Engine::Log::Error("[PatchCommit] '{}' is no index name; nothing is committed", commit.index);
    return false;
  }
  return true;
}

std::string JournalText(const PatchCommit& commit) {
  auto journal = MakeToken<JObject>();
  auto place = MakeToken<JArray>();
  for (const std::string& name : commit.place)
    place->Add(name);
  auto remove = MakeToken<JArray>();
  for (const std::string& name : commit.remove)
    remove->Add(name);
  journal->Set("place", place);
  journal->Set("remove", remove);
  journal->Set("index", commit.index);
  return journal->ToString();
}

// Gives nothing for text that is no JSON object, a list that is no array, or a refused name, so a
// journal is applied whole or not at all. {"place": "a"} stops at the array check.
std::optional<PatchCommit> ParseJournal(std::string_view text) {
  const JObjectPtr journal = JObject::OptParse(text, nullptr);
  if (journal == nullptr) return std::nullopt;
  PatchCommit commit;
  for (auto [member, names] : {std::pair{"place", &commit.place}, std::pair{"remove", &commit.remove}}) {
    const JArrayPtr list = journal->Get(member)->OptArray(nullptr);
    if (list == nullptr) return std::nullopt;
    for (int i = 0; i < list->Count(); ++i)
      names->push_back((*list)[i]->OptString());
  }
  commit.index = journal->Get("index")->OptString();
  if (!AllPatchNames(commit)) return std::nullopt;
  return commit;
}

// A staged file that is gone was moved by an earlier, interrupted run of the same journal.
bool MoveIn(const fs::path& downloadDir, const std::string& name) {
  const fs::path staged = StagingFolder(downloadDir) / name;
  std::error_code error;
  // symlink_status looks at the entry itself, so a link whose target is missing still counts as
  // staged.
  if (!fs::exists(fs::symlink_status(staged, error))) return true;
  // The rename replaces an existing file of that name in one step, so a reader finds the old bytes
  // or the new ones, not a mix.
  fs::rename(staged, downloadDir / name, error);
  if (error) {
    Engine::Log::Error("[PatchCommit] '{}' cannot be placed: {}", name, error.message());
    return false;
  }
  return true;
}

// The journal's steps; each one may have been done already.
bool Apply(const fs::path& downloadDir, const PatchCommit& commit) {
  // If a run stops after "placed a", the repeat finds no staged "a", counts it as done and goes on
  // with "b".
  for (const std::string& name : commit.place) {
    if (!MoveIn(downloadDir, name)) return false;
    NotifyPatchStep("placed " + name);
  }
  for (const std::string& name : commit.remove) {
    std::error_code error;
    // Removing a missing file sets no error, so a repeated deletion passes.
    fs::remove(downloadDir / name, error);
    if (error) {
      Engine::Log::Error("[PatchCommit] '{}' cannot be deleted: {}", name, error.message());
      return false;
    }
    NotifyPatchStep("removed " + name);
  }
  if (!commit.index.empty()) {
    if (!MoveIn(downloadDir, commit.index)) return false;
    NotifyPatchStep("index");
  }
  // The moves must reach the disk before the journal goes; if its removal lasted and a rename did
  // not, nothing would be left to finish the commit.
  SyncFolder(downloadDir);
  std::error_code error;
  fs::remove(JournalPath(downloadDir), error);
  // Makes the removal last too: a journal that came back after a power loss could act on files
  // staged later.
  SyncFolder(downloadDir);
  // Staged files no commit named belong to no set any more.
  fs::remove_all(StagingFolder(downloadDir), error);
  NotifyPatchStep("committed");
  return true;
}

}  // namespace

fs::path StagingFolder(const fs::path& downloadDir) {
  return downloadDir / std::string(STAGING_DIR_NAME);
}

// ".commit" is a safe download name yet no patch name, since placing it would overwrite the
// journal.
bool IsPatchName(std::string_view name) {
  return IsSafeDownloadName(name) && name != PATCH_INDEX_NAME && name != COMMIT_JOURNAL_NAME &&
         name != STAGING_DIR_NAME && !Engine::IsReservedTempName(name);
}

bool CommitStagedPatches(const fs::path& downloadDir, const PatchCommit& commit) {
  if (!AllPatchNames(commit)) return false;
  if (!Engine::WriteFileAtomically(JournalPath(downloadDir), JournalText(commit), "[PatchCommit]"))
    return false;
  NotifyPatchStep("journal");
  // From here a false result leaves the journal and the files not yet moved in place, which is
  // what the next recovery works from.
  return Apply(downloadDir, commit);
}

void RecoverPatchCommit(const fs::path& downloadDir) {
  const fs::path journalPath = JournalPath(downloadDir);
  std::error_code error;
  // A missing journal is the normal case and ends here without a log line.
  if (!fs::is_regular_file(journalPath, error)) return;
  const std::optional<std::string> text = Engine::ReadWholeFile(journalPath, "[PatchCommit]");
  const std::optional<PatchCommit> commit = text ? ParseJournal(*text) : std::nullopt;
  if (!commit) {
    Engine::Log::Error("[PatchCommit] The journal {} cannot be read; it is removed and nothing more moves",
                       journalPath.string());
    // Left in place, the same journal would be refused again at each recovery. The staged files
    // are not touched.
    fs::remove(journalPath, error);
    return;
  }
  Engine::Log::Info("[PatchCommit] Finishing the patch commit a stopped run left");
  // The result can be dropped: a failing step logs itself and keeps the journal for the next call.
  Apply(downloadDir, *commit);
}

void SetPatchStepObserver(std::function<void(std::string_view step)> observer) {
  Observer() = std::move(observer);
}

// Runs inside the commit, between two steps, so an observer that ends the process leaves the
// folder exactly as that step left it. The view may point to a temporary such as "placed " + name,
// so an observer must copy what it keeps.
void NotifyPatchStep(std::string_view step) {
  if (Observer()) Observer()(step);
}

}  // namespace TavPlugin::Res
