#pragma once
// LoginModule: the player's account (the publisher's account service or the native login). It saves nothing;
// for now it only takes its place in the client's module order and calls back from Init at once.

#include "client/saved_section_module.h"

namespace GameClient {

class LoginModule final : public SavedSectionModule {
 public:
  LoginModule() : SavedSectionModule("") {}
};

}  // namespace GameClient
