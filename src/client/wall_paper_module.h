#pragma once
// WallPaperModule: the wallpapers the player has unlocked and uses, saved under
// "ModWallPaper". For now it keeps its save section as it was read (see SavedSectionModule).

#include "client/saved_section_module.h"

namespace GameClient {

class WallPaperModule final : public SavedSectionModule {
 public:
  WallPaperModule() : SavedSectionModule("ModWallPaper") {}
};

}  // namespace GameClient
