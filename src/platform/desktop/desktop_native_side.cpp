/*
 * Plays the native side of a phone: a call comes in as a method name with a list of arguments, and
 * Call finds the name in a table of lambdas that the constructor fills. A handler either returns
 * its value directly or sends it through the callbacks object that "setCallback" stored, under the
 * callback id found among the arguments. What it answers comes from the script, which Call reads
 * again before the handler runs if the script's time has changed. Handlers with an effect a phone
 * would show also write to record lists, which tests read back. So "setCallback" has to come
 * before any call whose answer matters.
 */
#include "platform/desktop/desktop_native_side.h"

#include <array>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/log.h"
#include "engine/platform/platform_device.h"
#include "engine/runtime.h"
#include "engine/time/delayed_calls.h"
#include "engine/time/time.h"
#include "foundation/json/j_object.h"
#include "platform/desktop/native_call_log.h"

namespace Platform::Desktop {
namespace {

using TavPlugin::Data::Json::JObject;
using TavPlugin::Data::Json::JObjectPtr;

// This side's method names by function id; the phone's may differ, which is why the game asks.
constexpr std::array<std::string_view, 44> kMethodNames = {"ins",
                                                           "setCallback",
                                                           "reportEvent",
                                                           "getChannelName",
                                                           "getPkgType",
                                                           "getDeviceID",
                                                           "getDeviceInfo",
                                                           "",
                                                           "",
                                                           "",
                                                           "init",
                                                           "login",
                                                           "logout",
                                                           "order",
                                                           "restore",
                                                           "openUserCenter",
                                                           "quit",
                                                           "openWebView",
                                                           "review",
                                                           "moreGame",
                                                           "initAds",
                                                           "isVideoAdsReady",
                                                           "showVideoAds",
                                                           "showInterAds",
                                                           "showBannerAds",
                                                           "hideBannerAds",
                                                           "showNativeAds",
                                                           "hideNativeAds",
                                                           "showFloatAds",
                                                           "hideFloatAds",
                                                           "initLeaderboard",
                                                           "showLeaderboard",
                                                           "reportLeaderboard",
                                                           "share",
                                                           "vibrator",
                                                           "connectSNS",
                                                           "localNotification",
                                                           "cleanNotification",
                                                           "updatePrice",
                                                           "home",
                                                           "checkSubscription",
                                                           "showBoxAds",
                                                           "hideBoxAds",
                                                           "cameraScan"};

// The argument at index as T; the wrong kind or a missing argument throws, as the phone's
// reflection refuses a call with the wrong signature.
template <typename T>
const T& Arg(const NativeArgs& args, std::size_t index) {
  // Tested before the indexing below, so a short list ends in an exception and not in a read past
  // its end.
  if (index >= args.size())
    throw std::invalid_argument("native call: missing argument " + std::to_string(index));
  // get_if matches the exact type held and converts nothing: a time passed as std::int32_t is
  // refused where std::int64_t is asked for. The reference returned points into args, so it must
  // not be kept longer than the list.
  const T* value = std::get_if<T>(&args[index]);
  if (value == nullptr)
    throw std::invalid_argument("native call: argument " + std::to_string(index) + " has another kind");
  return *value;
}

// The text has no spaces, and the tests compare it character by character.
std::string Status(bool ok) {
  return ok ? R"({"Status":true})" : R"({"Status":false})";
}

}  // namespace

// The script is not read here: scriptLoaded_ starts false, so the first loadAll, SetScriptPath or
// Call reads it. The handlers capture this, so a copied or moved object would carry handlers that
// still act on the first one.
DesktopNativeSide::DesktopNativeSide() : scriptPath_(DefaultNativeScriptPath()), launcher_(SpawnDetached) {
  AddHandlers();
}

// Clearing the flag makes RefreshScript read the script even when its time is unchanged.
void DesktopNativeSide::loadAll() {
  scriptLoaded_ = false;
  RefreshScript();
}

std::string DesktopNativeSide::getFunc(int id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= kMethodNames.size()) return {};
  // The position in the table is the function id, so a name put in or taken out in the middle
  // shifts the id of every name after it. The empty entries hold the places of 7 to 9.
  return std::string(kMethodNames[static_cast<std::size_t>(id)]);
}

void DesktopNativeSide::SetScriptPath(std::filesystem::path file) {
  scriptPath_ = std::move(file);
  // The new file can carry the same time as the old one, so the time alone would not show that the
  // script must be read.
  scriptLoaded_ = false;
  RefreshScript();
}

// Reads the script when it was never read or its time differs from the last one seen. Any
// difference counts, so putting back an older file is noticed too.
void DesktopNativeSide::RefreshScript() {
  std::error_code error;
  // The overload with an error code reports a missing file without throwing. Its time is then the
  // default one, so a missing file is loaded once and left alone until it appears, and a file that
  // goes away counts as a change.
  auto time = std::filesystem::last_write_time(scriptPath_, error);
  if (error) time = {};
  if (scriptLoaded_ && time == scriptTime_) return;
  scriptLoaded_ = true;
  // The time was taken before the load: an edit saved between the two has a newer time and is
  // picked up by the next call.
  scriptTime_ = time;
  script_ = LoadNativeScript(scriptPath_);
}

// An unknown name throws before anything is logged or recorded. The map compares with std::less<>,
// so the lookup needs no std::string made from the view.
NativeResult DesktopNativeSide::Call(std::string_view method, const NativeArgs& args) {
  const auto handler = handlers_.find(method);
  if (handler == handlers_.end())
    throw std::invalid_argument("native call: no method " + std::string(method));
  Engine::Log::Info("[Native] {}", DescribeCall(method, args));
  // A player may edit the scripted answers while the game runs.
  RefreshScript();
  // Recorded before the handler runs, so a call refused for its arguments still shows in Calls().
  calls_.emplace_back(method);
  return handler->second(args);
}

// The id -1 stands for a caller who wants no answer, and it is dropped without a word. With no
// callbacks set the answer is lost too, but with a warning, since someone was waiting for it.
void DesktopNativeSide::Answer(int callbackId, const std::string& content) {
  if (callbackId == -1) return;
  if (!callbacks_) {
    Engine::Log::Warning("[Native] answer for callback {} dropped: no callbacks set", callbackId);
    return;
  }
  callbacks_->onCallback(callbackId, content);
  if (script_.duplicateAnswers) callbacks_->onCallback(callbackId, content);
}

// Waits only when seconds are scripted, a runtime is there to count them and somebody is to be
// told. In the other cases it goes through Answer, which handles the id -1, missing callbacks and
// duplicates by itself.
void DesktopNativeSide::AnswerVideoFinish(int callbackId, const std::string& content) {
  Engine::Runtime* runtime = Engine::Runtime::Current();
  if (!script_.videoSeconds || callbackId == -1 || !callbacks_) return Answer(callbackId, content);
  if (runtime == nullptr) {
    Engine::Log::Warning("[Native] no runtime to wait on: the video finishes at once");
    return Answer(callbackId, content);
  }
  // The proxy, not this side, is what the answer needs: it outlives a side replaced meanwhile.
  const int times = script_.duplicateAnswers ? 2 : 1;
  // The lambda holds copies and nothing of this object: the shared pointer keeps the callbacks
  // alive until the wait is over. The number of answers is fixed now as well, so with 2 seconds
  // and duplicates scripted both answers come after the 2 seconds, even if the script is edited
  // during the wait.
  runtime->Delayed().After(*script_.videoSeconds, Engine::TimeKind::Realtime,
                           [callbacks = callbacks_, callbackId, content, times] {
                             for (int i = 0; i < times; ++i)
                               callbacks->onCallback(callbackId, content);
                           });
}

// Events carry no callback id. They are sent once even when answers are scripted to be doubled,
// and dropped without a warning when no callbacks are set.
void DesktopNativeSide::Raise(const std::string& evt, const std::string& content) {
  if (callbacks_) callbacks_->onEvent(evt, content);
}

NativeResult DesktopNativeSide::ShowAdvert(const NativeArgs& args, AdOutcome outcome, bool ready,
                                           bool video) {
  // Both ids are read before the first answer, so a call without its finish id throws and leaves
  // no start answer behind.
  const int startId = Arg<std::int32_t>(args, 1);
  const int finishId = Arg<std::int32_t>(args, 2);
  // An advert that is not ready ends like a failed one, whatever its scripted outcome: the start
  // id hears nothing.
  if (!ready || outcome == AdOutcome::Failed) {
    Answer(finishId, Status(false));
    return {};
  }
  Answer(startId, Status(true));
  if (video) {
    // Failed has already returned above, so false here means cancelled.
    AnswerVideoFinish(finishId, Status(outcome == AdOutcome::Finished));
  } else {
    Answer(finishId, Status(outcome == AdOutcome::Finished));
  }
  return {};
}

// The texts are read before the push, so a call with a missing or wrong text throws and leaves no
// record. With texts 2, the arguments "f" and "0.5|0|0.5|0.5" become placement and corners; with 0
// the arguments are not looked at.
void DesktopNativeSide::RecordAdvert(std::string_view method, const NativeArgs& args, int texts) {
  AdvertCall call{std::string(method), {}, {}};
  if (texts >= 1) call.placement = Arg<std::string>(args, 0);
  if (texts >= 2) call.corners = Arg<std::string>(args, 1);
  advertCalls_.push_back(std::move(call));
}

// The first argument is the order as JSON, the second the callback id. The outcome is looked up by
// store id, and just the finished case goes on past the switch.
NativeResult DesktopNativeSide::Order(const NativeArgs& args) {
  const JObjectPtr info = JObject::OptParse(Arg<std::string>(args, 0));
  const int callbackId = Arg<std::int32_t>(args, 1);
  const std::string storeId = info->Item("storeID")->OptString();
  switch (script_.PurchaseOutcomeOf(storeId)) {
    case PurchaseOutcome::Finished:
      break;
    case PurchaseOutcome::Cancelled:
      Answer(callbackId, Status(false));
      return {};
    case PurchaseOutcome::Failed:
      Answer(callbackId, "null");
      return {};
  }
  JObject answer;
  answer.Set("Status", true);
  answer.Set("storeID", storeId);
  // The counter moves on for finished purchases alone, so the first of them is "desktop-1" even
  // after failed or cancelled ones.
  answer.Set("orderId", "desktop-" + std::to_string(++orderCount_));
  Answer(callbackId, answer.ToString());
  // The answer goes out before the event, with the same text in both. With doubled answers the
  // callback hears it twice and the event still comes once.
  Raise("IAP.Result", answer.ToString());
  return {};
}

// Each handler knows the positions of its own arguments, and the callback id is not at the same
// place in all of them: "init" and "cameraScan" have it first, "login" and "restore" second. A
// handler reads the script when it runs, not here, so an edited script takes effect without
// building the table again.
void DesktopNativeSide::AddHandlers() {
  const auto nothing = [](const NativeArgs&) -> NativeResult { return {}; };
  for (const std::string_view name : {"ins", "initLeaderboard", "openUserCenter", "review", "moreGame",
                                      "home", "showLeaderboard", "reportLeaderboard", "share"}) {
    // These accept any arguments, since nothing looks at them.
    handlers_.emplace(name, nothing);
  }
  // Placed adverts: nothing shows on the desktop, but where they would go is kept.
  for (const std::string_view name : {"showNativeAds", "showFloatAds", "showBoxAds"}) {
    // The view is captured by value and points at a string literal, so it stays valid after the
    // loop has ended.
    handlers_.emplace(name, [this, name](const NativeArgs& args) -> NativeResult {
      RecordAdvert(name, args, 2);
      return {};
    });
  }
  for (const std::string_view name : {"initAds", "hideNativeAds", "hideFloatAds", "hideBoxAds"}) {
    handlers_.emplace(name, [this, name](const NativeArgs& args) -> NativeResult {
      RecordAdvert(name, args, 0);
      return {};
    });
  }
  handlers_["reportEvent"] = [this](const NativeArgs& args) -> NativeResult {
    reportedEvents_.push_back({Arg<std::string>(args, 0), Arg<NativeMap>(args, 1)});
    return {};
  };
  handlers_["setCallback"] = [this](const NativeArgs& args) -> NativeResult {
    // Replaces the earlier callbacks for later answers. A video finish already waiting keeps the
    // object it captured.
    callbacks_ = Arg<std::shared_ptr<NativeCallbacks>>(args, 0);
    return {};
  };
  handlers_["init"] = [this](const NativeArgs& args) -> NativeResult {
    JObject answer;
    answer.Set("Config", script_.config);
    // Without scripted login data the key is left out altogether, not sent as null.
    if (script_.loginData) answer.Set("LoginData", script_.loginData);
    Answer(Arg<std::int32_t>(args, 0), answer.ToString());
    return {};
  };
  handlers_["getChannelName"] = [this](const NativeArgs&) -> NativeResult { return script_.channelName; };
  handlers_["getPkgType"] = [this](const NativeArgs&) -> NativeResult { return script_.pkgType; };
  handlers_["getDeviceID"] = [this](const NativeArgs&) -> NativeResult {
    // An empty id in the script counts as none, and the machine's own is given.
    return script_.deviceId.empty() ? Engine::SystemInfo::DeviceUniqueIdentifier() : script_.deviceId;
  };
  handlers_["getDeviceInfo"] = [this](const NativeArgs&) -> NativeResult {
    JObject info;
    info.Set("model", Engine::SystemInfo::DeviceModel());
    info.Set("os", "Linux");
    // Merged last, so a scripted value replaces the machine's one under the same key and other
    // keys are added.
    info.Merge(*script_.deviceInfo);
    return info.ToString();
  };
  handlers_["login"] = [this](const NativeArgs& args) -> NativeResult {
    Answer(Arg<std::int32_t>(args, 1), script_.login ? script_.login->ToString() : "null");
    return {};
  };
  handlers_["logout"] = [this](const NativeArgs&) -> NativeResult {
    // Logging out has no callback id to answer, so the game learns of it by the event.
    Raise("User.Logout", "{}");
    return {};
  };
  handlers_["order"] = [this](const NativeArgs& args) { return Order(args); };
  handlers_["restore"] = [this](const NativeArgs& args) -> NativeResult {
    const PurchaseOutcome outcome = script_.restore;
    // Failed gives "null", cancelled a false status and finished a true one. Unlike an order, a
    // finished restore raises no event.
    Answer(Arg<std::int32_t>(args, 1), outcome == PurchaseOutcome::Failed
                                           ? std::string("null")
                                           : Status(outcome == PurchaseOutcome::Finished));
    return {};
  };
  handlers_["checkSubscription"] = [this](const NativeArgs& args) -> NativeResult {
    JObject answer;
    answer.Set("IsAvailable", script_.subscriptionAvailable);
    Answer(Arg<std::int32_t>(args, 1), answer.ToString());
    return {};
  };
  handlers_["updatePrice"] = [this](const NativeArgs& args) -> NativeResult {
    // A store answers with the local prices of the products it knows.
    const JObjectPtr products = JObject::OptParse(Arg<std::string>(args, 0));
    JObject prices;
    for (const std::string& storeId : products->Keys()) {
      // A product that is not in the script, or whose price is not a string, is skipped.
      if (const auto* price = script_.prices->Find(storeId); price != nullptr && price->IsString())
        prices.Set(storeId, price->AsString());
    }
    // With no price found there is no event at all, not an empty one.
    if (prices.Count() > 0) Raise("IAP.Update", prices.ToString());
    return {};
  };
  handlers_["quit"] = [](const NativeArgs&) -> NativeResult {
    // Does nothing when no runtime is current, as in a test that makes none.
    if (Engine::Runtime* runtime = Engine::Runtime::Current()) runtime->Quit();
    return {};
  };
  handlers_["openWebView"] = [this](const NativeArgs& args) -> NativeResult {
    // The launcher is read when the page is opened, so one set after construction is used.
    OpenUrl(Arg<std::string>(args, 0), launcher_);
    return {};
  };
  handlers_["isVideoAdsReady"] = [this](const NativeArgs& args) -> NativeResult {
    RecordAdvert("isVideoAdsReady", args, 1);
    return script_.videoReady;
  };
  handlers_["showVideoAds"] = [this](const NativeArgs& args) {
    // Recorded before the outcome is decided, so a video that is not ready or fails is in the
    // record as well.
    RecordAdvert("showVideoAds", args, 1);
    return ShowAdvert(args, script_.video, script_.videoReady, true);
  };
  handlers_["showInterAds"] = [this](const NativeArgs& args) {
    RecordAdvert("showInterAds", args, 1);
    // An interstitial counts as ready every time, so it can fail by its scripted outcome alone,
    // and its finish does not wait for the scripted seconds.
    return ShowAdvert(args, script_.inter, true, false);
  };
  handlers_["showBannerAds"] = [this](const NativeArgs& args) -> NativeResult {
    // Recorded first: if the placement is missing this throws, and the banner flag stays as it
    // was.
    RecordAdvert("showBannerAds", args, 1);
    bannerShown_ = true;
    return {};
  };
  handlers_["hideBannerAds"] = [this](const NativeArgs& args) -> NativeResult {
    RecordAdvert("hideBannerAds", args, 0);
    bannerShown_ = false;
    return {};
  };
  handlers_["connectSNS"] = [this](const NativeArgs& args) -> NativeResult {
    Answer(Arg<std::int32_t>(args, 1), "null");
    return {};
  };
  handlers_["cameraScan"] = [this](const NativeArgs& args) -> NativeResult {
    Answer(Arg<std::int32_t>(args, 0), "null");
    return {};
  };
  handlers_["vibrator"] = [this](const NativeArgs& args) -> NativeResult {
    vibrations_.push_back({Arg<std::int32_t>(args, 0), Arg<std::int32_t>(args, 1)});
    return {};
  };
  handlers_["localNotification"] = [this](const NativeArgs& args) -> NativeResult {
    // Kept, not scheduled: the time is not compared with the clock, so an entry stays until
    // "cleanNotification".
    notifications_.push_back({Arg<std::string>(args, 0), Arg<std::string>(args, 1),
                              Arg<std::int64_t>(args, 2), Arg<bool>(args, 3)});
    return {};
  };
  handlers_["cleanNotification"] = [this](const NativeArgs&) -> NativeResult {
    notifications_.clear();
    // Counts the calls, also those that find the list empty.
    ++cleanCount_;
    return {};
  };
}

}  // namespace Platform::Desktop
