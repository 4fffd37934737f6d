#pragma once
// AnalytcsModule: the statistics events handed to the native side. It saves nothing; for now it only takes
// its place in the client's module order and calls back from Init at once.

#include "client/saved_section_module.h"

namespace GameClient {

class AnalytcsModule final : public SavedSectionModule {
 public:
  AnalytcsModule() : SavedSectionModule("") {}
};

}  // namespace GameClient
