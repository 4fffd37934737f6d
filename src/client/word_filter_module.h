#pragma once
// WordFilterModule: masks listed words in texts the player types. It saves nothing; for now it
// only takes its place in the module order.

#include "client/saved_section_module.h"

namespace GameClient {

class WordFilterModule final : public SavedSectionModule {
 public:
  WordFilterModule() : SavedSectionModule("") {}
};

}  // namespace GameClient
