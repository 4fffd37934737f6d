#pragma once
// What the update manager tells the menu, in the order things can happen. Every operation has
// an empty default, so a listener overrides only what it shows.

#include <string>

namespace TavPlugin::Update {

class IUpdateListener {
 public:
  virtual ~IUpdateListener() = default;

  // The check passed: nothing to fetch, every downloaded file sound.
  virtual void OnPassUpdate() {}
  // A whole new package is out; GoToMainUpdate opens its page.
  virtual void OnFindMainUpdate(const std::string& /*info*/) {}
  // Patches are to be fetched (GotoPatchUpdate); size in the server's unit.
  virtual void OnFindPatchUpdate(const std::string& /*info*/, float /*size*/) {}
  // currentPatch counts from 1 to totalPatch.
  virtual void OnPatchDownloadProgress(const std::string& /*patchName*/, float /*currentProgress*/,
                                       int /*currentPatch*/, int /*totalPatch*/) {}
  // The chain stopped; nothing of it was placed.
  virtual void OnPatchDownloadFail(const std::string& /*error*/) {}
  // Every patch is in place; a check follows at once to verify them.
  virtual void OnPatchDownloadFinish() {}
  virtual void OnVerifyStart() {}
  // Comes after the OnFindPatchUpdate that names the files to fetch again.
  virtual void OnVerifyFail() {}
  virtual void OnVerifySuccess() {}
  // The check failed or its answer was refused.
  virtual void OnError(const std::string& /*error*/) {}
};

}  // namespace TavPlugin::Update
