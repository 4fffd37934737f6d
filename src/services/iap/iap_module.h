#pragma once
// IAPModule: the in-app purchases and their products. It saves nothing; for now it only takes its place in
// the client's module order and calls back from Init at once.

#include "client/saved_section_module.h"

namespace GameClient {

class IAPModule final : public SavedSectionModule {
 public:
  IAPModule() : SavedSectionModule("") {}
};

}  // namespace GameClient
