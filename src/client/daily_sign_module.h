#pragma once
// DailySignModule: the seven-day sign-in, saved under "ModDailySign". For now it keeps its save
// section as it was read (see SavedSectionModule).

#include "client/saved_section_module.h"

namespace GameClient {

class DailySignModule final : public SavedSectionModule {
 public:
  DailySignModule() : SavedSectionModule("ModDailySign") {}
};

}  // namespace GameClient
