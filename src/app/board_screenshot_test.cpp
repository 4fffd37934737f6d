// The board as the window shows it, drawn by the GL and UI renderers on a virtual display: a level just
// spawned, then the same level with objects on the table. The pictures go to render-output/
// (board-spawned.png, board-table.png, board-mask.png) and to the files BOARD_SPAWNED_PNG,
// BOARD_TABLE_PNG and BOARD_MASK_PNG name, which is how the pictures in docs/ are made.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>

#include "app/testing/screen_shot_world.h"
#include "engine/mesh/material.h"
#include "engine/object/scene_object.h"
#include "engine/render/png_file.h"
#include "game/table.h"
#include "ui/effects/quad_mask.h"

// libdbus keeps a buffer for the process once SDL's video has talked to the session bus: the
// library's own one-time allocation, which the leak checker of the sanitizer build must not count.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}

namespace App::Testing {
namespace {

void SaveBoardPicture(const Engine::RgbaImage& image, const char* name, const char* variable) {
  ASSERT_TRUE(Engine::WritePng(std::filesystem::path("render-output") / name, image));
  if (const char* extra = std::getenv(variable); extra != nullptr && *extra != '\0') {
    ASSERT_TRUE(Engine::WritePng(extra, image));
  }
}

class BoardScreenshotTest : public ScreenShotWorld {
 protected:
  // Where slot i's centre is in the picture (rows counted from the top).
  std::pair<int, int> SlotPixel(int slot) const {
    const Engine::Vector3 at = BoardCamera().WorldToScreenPoint(*Game::Table::Ins()->SlotPosition(slot));
    return {static_cast<int>(at.x), kScreenHeight - 1 - static_cast<int>(at.y)};
  }
};

TEST_F(BoardScreenshotTest, ASpawnedLevelThenObjectsOnTheTable) {
  StartGame();
  ASSERT_TRUE(PlayLevel(38));  // 69 objects of eleven kinds
  StepSeconds(1.0f);
  const Engine::RgbaImage spawned = Draw();
  SaveBoardPicture(spawned, "board-spawned.png", "BOARD_SPAWNED_PNG");

  // A pair and three single kinds: five of the seven slots taken. Each pick comes from what is in
  // view when it is tapped, since every landing and every tap moves the heap.
  std::optional<Game::MatchType> pairKind;
  for (const auto& [kind, objects] : VisibleByKind()) {
    if (objects.size() >= 2) {
      pairKind = kind;
      break;
    }
  }
  ASSERT_TRUE(pairKind) << "no kind shows twice";
  std::set<Game::MatchType> taken;
  for (int pick = 0; pick < 5; ++pick) {
    SCOPED_TRACE(pick);
    const auto visible = VisibleByKind();
    Game::MatchObject* next = nullptr;
    if (pick < 2) {
      const auto pair = visible.find(*pairKind);
      ASSERT_NE(pair, visible.end()) << "the pair's kind went out of view";
      next = pair->second.front();
    } else {
      for (const auto& [kind, objects] : visible) {
        if (kind != *pairKind && !taken.contains(kind)) {
          next = objects.front();
          break;
        }
      }
      ASSERT_NE(next, nullptr) << "no further kind in view";
    }
    taken.insert(next->Type);
    ASSERT_TRUE(TapAndLand(*next));
  }
  ASSERT_TRUE(StepUntil([this] { return NothingFlies(); }));
  StepSeconds(0.3f);
  ASSERT_EQ(Manager().TableState().Count(), 5);
  const Engine::RgbaImage table = Draw();
  SaveBoardPicture(table, "board-table.png", "BOARD_TABLE_PNG");

  // The taken slots show an object where the empty tray showed its slot mark; the others do not.
  for (int slot = 0; slot < GameClient::GameModule::MaxTableCount; ++slot) {
    const auto [x, y] = SlotPixel(slot);
    ASSERT_TRUE(x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight)
        << "slot " << slot << " is out of view";
    const int change = ColourDistance(spawned.At(x, y), table.At(x, y));
    if (slot < 5)
      EXPECT_GT(change, 60) << "slot " << slot << " shows no object";
    else
      EXPECT_LT(change, 10) << "slot " << slot << " should be empty";
  }
}

TEST_F(BoardScreenshotTest, AScreenMaskDimsEverythingButTheTable) {
  StartGame();
  ASSERT_TRUE(PlayLevel(4));
  StepSeconds(1.0f);
  const Engine::RgbaImage plain = Draw();

  // A spotlight on the table, as a tutorial would put it: the dimming frame on the camera.
  Engine::SceneObject* maskObject = Engine::SceneObject::Create("Spotlight");
  maskObject->GetTransform().SetParent(&BoardCamera().GetTransform(), false);
  auto* mask = maskObject->AddComponent<TavPlugin::QuadMask>();
  auto dim = std::make_shared<Engine::Material>("Dim");
  dim->lit = false;
  dim->useVertexColors = false;
  dim->color = {0.05f, 0.05f, 0.15f, 0.6f};
  dim->doubleSided = true;
  dim->SetTransparent(true);
  mask->Material = dim;
  mask->Camera = Engine::Handle<Engine::Camera>(&BoardCamera());
  StepSeconds(0.05f);
  const Engine::Vector3 first = BoardCamera().WorldToScreenPoint(*Game::Table::Ins()->SlotPosition(0));
  const Engine::Vector3 last = BoardCamera().WorldToScreenPoint(
      *Game::Table::Ins()->SlotPosition(GameClient::GameModule::MaxTableCount - 1));
  const float left = std::min(first.x, last.x) - 45.0f;
  const float right = std::max(first.x, last.x) + 45.0f;
  const float bottom = std::min(first.y, last.y) - 50.0f;
  mask->Set({left, bottom, right - left, 100.0f});
  const Engine::RgbaImage masked = Draw();
  SaveBoardPicture(masked, "board-mask.png", "BOARD_MASK_PNG");

  const auto [slotX, slotY] = SlotPixel(3);
  EXPECT_LT(ColourDistance(plain.At(slotX, slotY), masked.At(slotX, slotY)), 6) << "the table shows as it is";
  for (const auto& [x, y] : {std::pair{20, 20}, std::pair{kScreenWidth / 2, kScreenHeight / 3},
                             std::pair{kScreenWidth - 20, kScreenHeight - 20}}) {
    const std::uint8_t* before = plain.At(x, y);
    const std::uint8_t* after = masked.At(x, y);
    EXPECT_LT(after[0] + after[1] + after[2], (before[0] + before[1] + before[2]) * 6 / 10)
        << x << "," << y << " is not dimmed";
  }
}

}  // namespace
}  // namespace App::Testing
