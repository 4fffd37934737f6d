#pragma once
// GameBoard: the page laid over the 3D board while a level is played. It shows the level, runs
// the star timer (its count goes to the game module as it falls), the three prop buttons with
// their counts and lock masks, the piggy bank's coins and the coins that fly into it, and slides
// the gift icon in after a while. One instance, GameBoard::Ins() from its show to its close.
//
// Bound by index (ComponentAutoBindTool on the root), in this order: TxtLevel, ImgSlider,
// ImgStart0..2, BtnPause, BtnVip, BtnIcon, BtnBank, TxtBankCoin, then per prop the button, its
// count text, its lock mask and its lock button (AutoDis, Revert, RePos). The gift icon's target
// is the template field TransGiftPos.

#include <array>
#include <optional>

#include "client/client_event.h"
#include "client/item_types.h"
#include "client/level_data.h"
#include "engine/math/math.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/time/routine.h"
#include "screens/board/guide_type.h"
#include "ui/stack/ui_behaviour.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
namespace GameClient {
class ClientConfig;
}

namespace Screens {

class GameBoard final : public TavUI::SingleUiBehaviour<GameBoard> {
  ENGINE_COMPONENT(GameBoard)

 public:
  static void Describe(Engine::ComponentDescriptor<GameBoard>& d);

  // The parts of one prop: its button, count text, lock mask and lock button.
  struct Prop {
    GameClient::ItemType item = GameClient::ItemType::PropMagic;
    Engine::Button* button = nullptr;
    Engine::Text* count = nullptr;
    Engine::Image* lockMask = nullptr;
    Engine::Button* lockButton = nullptr;
  };
  enum PropSlot { AutoDis = 0, Revert = 1, RePos = 2 };

  // Covers the menu stack with the page.
  static void Show();

  // The star count for a share of the star time left.
  static int StarsFor(float fill);
  // The guide the board opens when a level has spawned; none when no lesson belongs there.
  static std::optional<GuideType> GuideFor(int nowLevel, int unlockedLevel,
                                           const GameClient::ClientConfig& config);
  // The level from which a prop's button works.
  static int UnlockLevel(PropSlot slot, const GameClient::ClientConfig& config);

  void RefreshPropState();
  void ReFreshPronNum();
  void ReFreshBankGetMoney();
  void OpenGuideDialog();
  // Five to nine coins fly from the point (in the overlay's world, screen pixels) to the bank
  // button.
  void GetCurrencyEff(Engine::Vector3 posSpawn);
  void ResetHaveUseTime() { haveUseTime = 0.0f; }

  // Seconds played in this level (scaled time).
  float haveUseTime = 0.0f;
  bool IsGiftFlying = false;
  Engine::Handle<Engine::SceneObject> TransGiftPos;

  float UseTime() const { return useTime_; }
  const Prop& PropAt(PropSlot slot) const { return props_[static_cast<std::size_t>(slot)]; }
  // The copies of the last coin flight still flying.
  int CoinsFlying() const { return coinsFlying_; }

  void OnUIShow(const TavUI::UIArgs& args) override;
  void OnUIClose() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ResetLevel();
  void PlaceStars();
  void OnPropClick(PropSlot slot);
  void OnLockClick(PropSlot slot);
  Engine::Routine Shake(Engine::Button* button);
  Engine::Routine MoveGift();
  // The gift waits off the screen until it has flown in: only then may the remote's focus reach it.
  void OfferGiftToFocus(bool offered);
  Engine::Routine FlyCoin(Engine::Handle<Engine::SceneObject> coin, Engine::Vector3 from,
                          Engine::Handle<Engine::SceneObject> target, float midX, float midY);

  Engine::Text* txtLevel_ = nullptr;
  Engine::Image* imgSlider_ = nullptr;
  std::array<Engine::Image*, 3> stars_{};
  Engine::Button* btnPause_ = nullptr;
  Engine::Button* btnBank_ = nullptr;
  Engine::Button* btnIcon_ = nullptr;
  Engine::Text* txtBankCoin_ = nullptr;
  std::array<Prop, 3> props_{};

  std::optional<GameClient::LevelData> levelData_;
  float useTime_ = 0.0f;
  GameClient::ListenerId resetListener_ = 0;
  GameClient::ListenerId nextListener_ = 0;
  GameClient::ListenerId propListener_ = 0;
  int coinsFlying_ = 0;
};

}  // namespace Screens
