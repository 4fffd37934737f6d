#pragma once
// Placing a verified set of patch files in the download folder as one step, so that the loader
// only ever sees the old set or the new one.
//
// Hot update downloads into the staging folder Update/.staging/ (the loader lists only files
// lying directly in Update/, so it never sees them) and checks every file there. A commit then
//   1. writes the journal Update/.commit (whole or not at all), naming what moves and what goes,
//   2. moves the staged files into Update/, deletes the files to delete, moves the staged patch
//      index last, and
//   3. removes the journal and the staging folder.
// A run killed after step 1 is finished by the next RecoverPatchCommit, which the loader runs
// before it lists the folder; every step can be done again, so a kill during the recovery is
// recovered the same way. A run killed before step 1 changed nothing in Update/, and the files
// it staged stay for the next download to reuse once their digest checks out again.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace TavPlugin::Res {

inline constexpr std::string_view STAGING_DIR_NAME = ".staging";
inline constexpr std::string_view COMMIT_JOURNAL_NAME = ".commit";
// The hot update's own index, a file of the download folder like the patches.
inline constexpr std::string_view PATCH_INDEX_NAME = ".patchIndex";

struct PatchCommit {
  // Staged files moved into the download folder, in this order.
  std::vector<std::string> place;
  // Files deleted from the download folder; a missing one is no error.
  std::vector<std::string> remove;
  // The staged file moved last (the patch index), so that it only ever describes files in place;
  // empty for none.
  std::string index;
};

// Update/.staging/ for the download folder given.
std::filesystem::path StagingFolder(const std::filesystem::path& downloadDir);

// Whether a patch may carry this name: a safe download name (download_names.h) that is none of
// the folder's own files (the index, the journal, the staging folder, temporary files).
bool IsPatchName(std::string_view name);

// Commits the staged files as described above. False, with a log line, when a name is no patch
// name or the journal cannot be written (then nothing in the download folder changed), or when
// a step fails after the journal was written (the next recovery tries it again).
bool CommitStagedPatches(const std::filesystem::path& downloadDir, const PatchCommit& commit);

// Finishes a commit a killed run left behind; without a journal nothing changes. A journal that
// cannot be read is logged and removed: what it named stays as it is.
void RecoverPatchCommit(const std::filesystem::path& downloadDir);

// --- For tests that stop a run at each step ---
// Called after each step, with its name: "journal", "placed <name>", "removed <name>", "index",
// "committed"; the hot update adds "staged <name>". Null removes the observer.
void SetPatchStepObserver(std::function<void(std::string_view step)> observer);
void NotifyPatchStep(std::string_view step);

}  // namespace TavPlugin::Res
