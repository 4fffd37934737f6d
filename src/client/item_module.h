#pragma once
// ItemModule: the item rows of the config table "Item". It saves nothing; for now it only
// takes its place in the module order, before the bag and wallpaper modules.

#include "client/saved_section_module.h"

namespace GameClient {

class ItemModule final : public SavedSectionModule {
 public:
  ItemModule() : SavedSectionModule("") {}
};

}  // namespace GameClient
