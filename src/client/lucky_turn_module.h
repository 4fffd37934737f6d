#pragma once
// LuckyTurnModule: the lucky wheel, saved under "ModLuckyTurn". For now it keeps its save
// section as it was read (see SavedSectionModule).

#include "client/saved_section_module.h"

namespace GameClient {

class LuckyTurnModule final : public SavedSectionModule {
 public:
  LuckyTurnModule() : SavedSectionModule("ModLuckyTurn") {}
};

}  // namespace GameClient
