#pragma once
// AdsModule: the adverts (banners, interstitials, rewarded videos) of the native side. It saves nothing; for
// now it only takes its place in the client's module order and calls back from Init at once.

#include "client/saved_section_module.h"

namespace GameClient {

class AdsModule final : public SavedSectionModule {
 public:
  AdsModule() : SavedSectionModule("") {}
};

}  // namespace GameClient
