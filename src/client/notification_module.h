#pragma once
// NotificationModule: the local notifications of the native side. The client calls Register
// when the app is paused and Clean when it resumes, both only once it is initialised. It saves
// nothing. For now both calls do nothing: the native calls come with the module's own code.

#include "client/saved_section_module.h"

namespace GameClient {

class NotificationModule final : public SavedSectionModule {
 public:
  NotificationModule() : SavedSectionModule("") {}

  // Schedules the daily notifications.
  void Register() {}
  // Clears the pending notifications.
  void Clean() {}
};

}  // namespace GameClient
