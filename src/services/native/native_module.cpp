/*
 * Offers the native side's operations as methods, each passing its arguments through Invoke, which
 * finds the method name and calls the bridge. Methods that expect an answer first turn their
 * handler into an id with Wrap and send that id along; the answer comes back later through the
 * NativeDelegate. Init must come first, as it creates that registry; before it, Wrap gives -1 and
 * RegisterEvent does nothing. Results reach the rest of the client through the callbacks in host_,
 * each of which may be unset.
 */
#include "services/native/native_module.h"

#include <algorithm>
#include <utility>

#include "client/defines.h"
#include "engine/log.h"
#include "engine/platform/platform_device.h"
#include "engine/runtime.h"
#include "foundation/json/j_token.h"
#include "foundation/storage/player_prefs_aes.h"
#include "platform/native_bridge_locator.h"
#include "services/native/android_delegate.h"
#include "services/native/native_func.h"

namespace GameClient {
namespace {

using Platform::NativeArgs;
using TavPlugin::Data::Json::JObject;
using TavPlugin::Data::Json::JToken;

// An id of nothing but zeros identifies no device, so GetDeviceID treats it like an empty answer.
constexpr std::string_view kNullDeviceId = "00000000-0000-0000-0000-000000000000";

// The device id of this process, once known (see GetDeviceID).
std::string& KnownDeviceId() {
  // A function-local static, so all NativeModule objects of the process share one id.
  static std::string id;
  return id;
}

std::string JsonText(const NativeModule::JObjectPtr& object) {
  // A null object becomes "{}", so the native side receives the text of an object in either case.
  return object ? object->ToString() : "{}";
}

}  // namespace

NativeModule::NativeModule() : NativeModule(DefaultNativeModuleHost()) {}

// The config handler is bound once and kept, so that Init and Ready register, and look for, the
// same handler.
NativeModule::NativeModule(NativeModuleHost host)
    : host_(std::move(host)), configUpdateHandler_(EventHandler::Bind(this, &NativeModule::OnConfigUpdate)) {}

// --- BaseModule ---

void NativeModule::Init(const JsonLiteDB& /*db*/, const JObjectPtr& /*json*/, std::function<void()> cb) {
  nativeDelegate_ = std::make_shared<NativeDelegate>();
  if (Engine::Runtime* runtime = Engine::Runtime::Current()) {
    nativeDelegate_->AttachTo(*runtime);
  } else {
    // Init goes on without a runtime. Events raised on the main thread still reach their handlers,
    // since they need no frame; queued answers stay in the queue.
    Engine::Log::Error("[Native] no runtime: native answers will not be delivered");
  }
  RegisterEvent(Defines::ConfigUpdateEvent, configUpdateHandler_);
  // Comes before "init", so the native side already holds the object built around the registry
  // when it is asked for its first answer.
  Invoke("setCallback", {std::make_shared<AndroidDelegate>(nativeDelegate_)});
  Invoke("init", {Wrap([this, cb = std::move(cb)](const JObjectPtr& answer) { OnInitAnswer(answer, cb); })});
}

void NativeModule::Ready() {
  // Registers again only if the handler has gone missing since Init; a second registration would
  // make each config update run twice.
  if (nativeDelegate_ && !nativeDelegate_->IsRegistered(Defines::ConfigUpdateEvent, configUpdateHandler_))
    RegisterEvent(Defines::ConfigUpdateEvent, configUpdateHandler_);
}

void NativeModule::OnInitAnswer(const JObjectPtr& answer, const std::function<void()>& cb) {
  JObjectPtr config;
  JObjectPtr loginData;
  if (answer) {
    config = (*answer)["Config"]->GetObject();
    loginData = (*answer)["LoginData"]->GetObject();
  }
  // The config handed on is never null, while the login data may be. A null answer, for instance,
  // gives an empty config and null login data, and cb still runs.
  if (!config) config = std::make_shared<JObject>();
  if (host_.updateNativeConfig) host_.updateNativeConfig(config);
  if (host_.setLoginData) host_.setLoginData(loginData);
  // Last, so that cb finds the config and login data already handed to the host.
  if (cb) cb();
}

void NativeModule::OnConfigUpdate(const JObjectPtr& config) {
  if (host_.updateThirdConfig) host_.updateThirdConfig(config);
}

// --- Events ---

void NativeModule::RegisterEvent(std::string_view evt, EventHandler cb) {
  if (!nativeDelegate_) {
    // The registration is not remembered for later; the caller has to repeat it after Init.
    Engine::Log::Error("[Native] RegisterEvent(\"{}\") before Init: ignored", evt);
    return;
  }
  nativeDelegate_->RegisterEvent(evt, std::move(cb));
}

void NativeModule::RemoveEvent(std::string_view evt, const EventHandler& cb) {
  if (nativeDelegate_) nativeDelegate_->RemoveEvent(evt, cb);
}

// --- Calls ---

Platform::NativeResult NativeModule::Invoke(std::string_view name, const NativeArgs& args) {
  const auto bridge = Platform::GetNativeBridge();
  // GetFunc throws before Call is entered, so an operation that cannot be resolved never reaches
  // the native side. The NativeFuncException goes on to the caller; GetDeviceID is the one method
  // here that catches it.
  return bridge->Call(GetFunc(*bridge, name), args);
}

std::string NativeModule::InvokeText(std::string_view name) {
  const Platform::NativeResult result = Invoke(name, {});
  // get_if gives null when the result holds another type, so a result without text reads as an
  // empty string instead of throwing.
  const auto* text = std::get_if<std::string>(&result);
  return text != nullptr ? *text : std::string();
}

int NativeModule::Wrap(Answer cb) {
  // Tested before the registry, so a call that wants no answer logs no error even before Init.
  if (!cb) return -1;
  if (!nativeDelegate_) {
    Engine::Log::Error("[Native] a native call wants an answer before Init: it will get none");
    return -1;
  }
  return nativeDelegate_->WrapCallback(std::move(cb));
}

// --- Device and package ---

NativeModule::JObjectPtr NativeModule::GetDeviceInfo() {
  // Text that is no JSON object, the empty string included, gives null.
  return NativeDelegate::ParseContent(InvokeText("getDeviceInfo"));
}

std::string NativeModule::GetPkgType() {
  return InvokeText("getPkgType");
}

std::string NativeModule::GetChannelName() {
  return InvokeText("getChannelName");
}

std::string NativeModule::GetDeviceID() {
  std::string& known = KnownDeviceId();
  // The sources are tried from cheapest to dearest: this process's copy, the stored setting, then
  // the native side. Once an id is stored, later launches stop at the setting and the native side
  // is not asked again.
  if (!known.empty()) return known;
  std::string stored = TavPlugin::PlayerPrefsAES::GetString(Defines::SettingUDID);
  if (!stored.empty()) {
    known = std::move(stored);
    return known;
  }
  const std::string engineId = Engine::SystemInfo::DeviceUniqueIdentifier();
  // Stands in while the native side is asked, so a caller reached from inside the native call
  // gets an id instead of asking again.
  known = engineId;
  std::string answer;
  try {
    answer = InvokeText("getDeviceID");
  } catch (const NativeFuncException& error) {
    // A native side without the call has no id to give: the engine's stands in for good, so it
    // must be stored like any other, or the next launch would hand out another one.
    Engine::Log::Warning("[Native] {}: the engine's device id is used", error.what());
  }
  // Runs before the checks below, so an answer of spaces only counts as empty, and an all-zero id
  // with spaces in it is still recognised.
  std::erase(answer, ' ');
  // Also covers the exception above, which leaves answer empty.
  if (answer.empty() || answer == kNullDeviceId) answer = engineId;
  known = answer;
  TavPlugin::PlayerPrefsAES::SetString(Defines::SettingUDID, known);
  return known;
}

void NativeModule::ForgetDeviceIDForTests() {
  // Clears only the process's copy. The stored setting stays, so the next GetDeviceID reads the id
  // from there unless that is cleared too.
  KnownDeviceId().clear();
}

// --- Account ---

void NativeModule::Login(const JObjectPtr& ext, Answer cb) {
  // Wrap has stored the handler before Invoke starts, so even an answer given inside the native
  // call finds it. Order, Restore and CheckSubscription work the same way.
  Invoke("login", {JsonText(ext), Wrap(std::move(cb))});
}

void NativeModule::Logout() {
  Invoke("logout", {});
}

void NativeModule::OpenUserCenter() {
  Invoke("openUserCenter", {});
}

// --- Purchases ---

void NativeModule::Order(const JObjectPtr& info, Answer cb) {
  Invoke("order", {JsonText(info), Wrap(std::move(cb))});
}

void NativeModule::Restore(const JObjectPtr& info, Answer cb) {
  Invoke("restore", {JsonText(info), Wrap(std::move(cb))});
}

void NativeModule::CheckSubscription(const JObjectPtr& info, Answer cb) {
  Invoke("checkSubscription", {JsonText(info), Wrap(std::move(cb))});
}

void NativeModule::UpdatePrice(const JObjectPtr& info) {
  Invoke("updatePrice", {JsonText(info)});
}

// --- App ---

void NativeModule::Quit() {
  Invoke("quit", {});
}

void NativeModule::OpenNativeView(const std::string& url) {
  // An unset isTVMode counts as "not a TV". In TV mode the web view is never opened, whether or
  // not a QR code callback is set.
  if (host_.isTVMode && host_.isTVMode()) {
    if (host_.showUrlAsQRCode) host_.showUrlAsQRCode(url);
    return;
  }
  Invoke("openWebView", {url});
}

void NativeModule::Review() {
  Invoke("review", {});
}
void NativeModule::MoreGame() {
  Invoke("moreGame", {});
}
void NativeModule::Home() {
  Invoke("home", {});
}

// --- Adverts ---

void NativeModule::InitAds() {
  Invoke("initAds", {});
}

bool NativeModule::IsVideoAdsReady(const std::string& placement) {
  const Platform::NativeResult result = Invoke("isVideoAdsReady", {placement});
  const auto* ready = std::get_if<bool>(&result);
  // A result of any type but bool counts as "not ready".
  return ready != nullptr && *ready;
}

void NativeModule::ShowVideoAds(const std::string& placement, Answer start, Answer finish) {
  // Start and finish get an id each because an id answers only once. An empty handler is sent as
  // -1 and does not affect the other. Wrapping in separate statements fixes the order: with the
  // counter at 6, start gets 7 and finish 8.
  const int startId = Wrap(std::move(start));
  const int finishId = Wrap(std::move(finish));
  Invoke("showVideoAds", {placement, startId, finishId});
}

void NativeModule::ShowInterAds(const std::string& placement, Answer start, Answer finish) {
  const int startId = Wrap(std::move(start));
  const int finishId = Wrap(std::move(finish));
  Invoke("showInterAds", {placement, startId, finishId});
}

void NativeModule::ShowBannerAds(const std::string& placement) {
  Invoke("showBannerAds", {placement});
}
void NativeModule::HideBannerAds() {
  Invoke("hideBannerAds", {});
}

void NativeModule::ShowNativeAds(const std::string& placement, const std::string& info) {
  // Unlike the account and purchase calls, info is already text here and goes on unchanged.
  Invoke("showNativeAds", {placement, info});
}
void NativeModule::HideNativeAds() {
  Invoke("hideNativeAds", {});
}

void NativeModule::ShowFloatAds(const std::string& placement, const std::string& info) {
  Invoke("showFloatAds", {placement, info});
}
void NativeModule::HideFloatAds() {
  Invoke("hideFloatAds", {});
}

void NativeModule::ShowBoxAds(const std::string& placement, const std::string& info) {
  Invoke("showBoxAds", {placement, info});
}
void NativeModule::HideBoxAds() {
  Invoke("hideBoxAds", {});
}

// --- Leaderboards, sharing, social networks, camera ---

void NativeModule::InitLeaderboard() {
  Invoke("initLeaderboard", {});
}
void NativeModule::ShowLeaderboard(const std::string& id) {
  Invoke("showLeaderboard", {id});
}
void NativeModule::ReportLeaderboard(const std::string& id, const std::string& score) {
  Invoke("reportLeaderboard", {id, score});
}
void NativeModule::Share(const std::string& text, const std::string& imagePath, const std::string& url) {
  Invoke("share", {text, imagePath, url});
}
void NativeModule::ConnectSNS(const std::string& snsName, Answer cb) {
  Invoke("connectSNS", {snsName, Wrap(std::move(cb))});
}
void NativeModule::CameraScan(Answer cb) {
  Invoke("cameraScan", {Wrap(std::move(cb))});
}

// --- Vibration and notifications ---

void NativeModule::Vibrator(int duration, int amplitude) {
  // The braces fix the argument type at 32 bits and would refuse a narrowing conversion at compile
  // time.
  Invoke("vibrator", {std::int32_t{duration}, std::int32_t{amplitude}});
}

void NativeModule::LocalNotification(const std::string& title, const std::string& message, std::int64_t time,
                                     bool isRepeatDay) {
  Invoke("localNotification", {title, message, time, isRepeatDay});
}

void NativeModule::CleanNotification() {
  Invoke("cleanNotification", {});
}

// --- Statistics ---

void NativeModule::ReportEvent(const std::string& actionId, const JObjectPtr& parameters) {
  Platform::NativeMap map;
  if (parameters) {
    map.reserve(static_cast<std::size_t>(parameters->Count()));
    for (const auto& [key, value] : parameters->Members()) {
      // Numbers go as numbers, not through their text: the text form follows the player's
      // number culture ("1,5"), which the native side's number parser would refuse.
      if (value->IsNumber()) {
        // A value of 1.5 is sent as the double 1.5; whole numbers become doubles as well.
        map.emplace_back(key, value->AsDouble());
      } else {
        map.emplace_back(key, value->OptString());
      }
    }
  }
  // Null parameters still report the event, with an empty map.
  Invoke("reportEvent", {actionId, std::move(map)});
}

// Makes no native call: cb runs before this method returns, not a frame later like a wrapped
// answer, and it works before Init. Status is the number 1 each time.
void NativeModule::RequestTracking(const Answer& cb) {
  if (!cb) return;
  auto status = std::make_shared<JObject>();
  status->Set("Status", 1);
  cb(status);
}

}  // namespace GameClient
