/*
 * Draws one day's cell by switching parts of the template on and off. SetData first resets the
 * cell and then ticks it if its day has been reached, while SetToday moves the highlight on its
 * own. No flag records the state: IsToday and IsTicked read it back from the active objects. The
 * tick's pop is the one animation, and its handle is kept so that it can be stopped.
 */
#include "screens/rewards/sign_item.h"

#include <string>

#include "client/client.h"
#include "client/daily_sign_module.h"
#include "engine/engine_services.h"
#include "engine/object/transform.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/localization/localized_util.h"
#include "ui/helpers/atlas.h"

namespace Screens::Rewards {
namespace {

void Show(const Engine::Handle<Engine::SceneObject>& object, bool show) {
  if (Engine::SceneObject* target = object.Get()) target->SetActive(show);
}
// Switches the whole object that carries the image, not just the image component, so IsToday can
// read the same object's active state.
void Show(const Engine::Handle<Engine::Image>& image, bool show) {
  if (Engine::Image* target = image.Get()) target->GetSceneObject().SetActive(show);
}

}  // namespace

void SignItem::Describe(Engine::ComponentDescriptor<SignItem>& d) {
  d.Field("goSigned", &SignItem::goSigned)
      .Field("goNoSigned", &SignItem::goNoSigned)
      .Field("imgNormal", &SignItem::imgNormal)
      .Field("imgToday", &SignItem::imgToday)
      .Field("imgTick", &SignItem::imgTick)
      .Field("imgCurrency", &SignItem::imgCurrency)
      .Field("txtDayNum", &SignItem::txtDayNum)
      .Field("txtCount", &SignItem::txtCount);
}

void SignItem::SetData(const GameClient::SignItemData& row) {
  Data = row;
  // The reset must come first: SetTick only turns the signed part on, so a cell given a new row
  // would otherwise keep an old tick.
  SetOrigin();
  const GameClient::Client* client = GameClient::Client::Ins();
  const GameClient::DailySignModule* sign = client != nullptr ? client->Sign() : nullptr;
  // With DayNum at 3, the rows of days 1 to 3 are ticked and day 4 stays unsigned. Without a
  // client or sign module the cell also stays unsigned.
  if (sign != nullptr && sign->DayNum >= row.DayNum) SetTick();
}

void SignItem::SetOrigin() {
  Show(imgToday, false);
  Show(goSigned, false);
  Show(goNoSigned, true);
  if (Engine::Text* day = txtDayNum.Get())
    day->SetText(TavLocalization::LocalizedUtil::T("UI_SIGNITEM_SETORIGIN", {Data.DayNum}));
  if (Engine::Text* count = txtCount.Get()) count->SetText("+" + std::to_string(Data.Count));
  if (Engine::Image* currency = imgCurrency.Get()) {
    if (const std::shared_ptr<TavUI::Atlas> atlas = TavUI::Atlas::Load("UI"))
      currency->SetSprite(atlas->GetSprite("Icon_CoinSmall"));
  }
}

void SignItem::SetToday(bool show) {
  Show(imgNormal, !show);
  Show(imgToday, show);
}

void SignItem::SetTick() {
  // Shown before the image is looked up, so IsTicked answers true even when the template has no
  // tick image.
  Show(goSigned, true);
  Engine::Image* tick = imgTick.Get();
  if (tick == nullptr) return;
  Engine::Transform& transform = tick->GetTransform();
  transform.SetLocalScale(Engine::Vector3(1.5f));
  // A pop still running from an earlier call would go on driving the same scale, so it is stopped
  // before a new one starts.
  pop_.Kill();
  if (Engine::EngineServices* services = Engine::EngineServices::Current()) {
    // The tween checks this copy of the handle, so it does not depend on the cell itself being
    // alive.
    Engine::Handle<Engine::Image> alive = imgTick;
    pop_ = Engine::Tweens::Scale(services->Tweens(), transform, Engine::Vector3(1.0f), 0.3f, [alive] {
             return static_cast<bool>(alive);
           }).SetUpdate(true);
  } else {
    // With no tween services nothing would shrink the tick from 1.5, so it goes to full size at
    // once.
    transform.SetLocalScale(Engine::Vector3(1.0f));
  }
}

bool SignItem::IsToday() const {
  const Engine::Image* today = imgToday.Get();
  return today != nullptr && today->GetSceneObject().ActiveSelf();
}

bool SignItem::IsTicked() const {
  const Engine::SceneObject* signed_ = goSigned.Get();
  return signed_ != nullptr && signed_->ActiveSelf();
}

void SignItem::OnDestroy() {
  pop_.Kill();
}

}  // namespace Screens::Rewards
