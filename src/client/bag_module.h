#pragma once
// BagModule: the amounts of the items the player owns, saved under "ModBag". For now it
// keeps its save section as it was read (see SavedSectionModule).

#include "client/saved_section_module.h"

namespace GameClient {

class BagModule final : public SavedSectionModule {
 public:
  BagModule() : SavedSectionModule("ModBag") {}
};

}  // namespace GameClient
