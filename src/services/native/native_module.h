#pragma once
// NativeModule: the first of the client's modules and the only road from the game to the native
// side of the device (adverts, purchases, statistics, notifications, vibration, login, device
// data). Every operation resolves its method name through the bridge's getFunc and calls it at
// once; answers come back through one-shot handlers (one frame after the native side answers)
// and named events (see NativeDelegate). It keeps no save section.
//
// A handler gets the answer as a JObject, or null when the answer's text was no JSON object; an
// empty handler sends the callback id -1 and nothing answers. An operation the native side does
// not offer throws NativeFuncException to the caller.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "client/base_module.h"
#include "platform/native_bridge.h"
#include "services/native/native_delegate.h"
#include "services/native/native_module_host.h"

namespace GameClient {

class NativeModule final : public BaseModule {
 public:
  using Answer = NativeDelegate::Handler;
  using EventHandler = NativeDelegate::EventHandler;

  NativeModule();
  explicit NativeModule(NativeModuleHost host);
  NativeModule(const NativeModule&) = delete;
  NativeModule& operator=(const NativeModule&) = delete;

  // --- BaseModule ---
  // Makes a new registry (delivered in the frames of the current runtime), registers the
  // "Config.Update" handler, hands the native side a new callback proxy ("setCallback") and sends
  // "init". cb runs only when the init answer is delivered, after its "Config" has been merged
  // into the native config layer and its "LoginData" handed on; a native side that never answers
  // leaves the start-up waiting.
  void Init(const JsonLiteDB& db, const JObjectPtr& json, std::function<void()> cb) override;
  // Makes sure the "Config.Update" handler is registered (once: a second registration would
  // merge every update twice).
  void Ready() override;
  void Destroy() override {}
  std::string ToJsonKey() const override { return {}; }
  JObjectPtr ToJsonValue() const override { return nullptr; }

  // --- Named events ("Config.Update", "IAP.Update", "IAP.Result", "User.Logout") ---
  void RegisterEvent(std::string_view evt, EventHandler cb);
  void RemoveEvent(std::string_view evt, const EventHandler& cb);
  // The registry; null before Init.
  const std::shared_ptr<NativeDelegate>& Delegate() const { return nativeDelegate_; }

  // --- Device and package ---
  // The device information; null when the native text is no JSON object.
  JObjectPtr GetDeviceInfo();
  std::string GetPkgType();
  std::string GetChannelName();
  // The id of this install: the one found before in this process, else the encrypted preference
  // "UDID", else the native side's id without blanks (the engine's device id when the native side
  // gives none, gives the all-zero id or lacks the call: logged, not thrown), which is then
  // stored in "UDID". Never asks the native side once an id is known.
  std::string GetDeviceID();
  // Forgets the id found in this process (tests).
  static void ForgetDeviceIDForTests();

  // --- Account ---
  // ext null sends "{}".
  void Login(const JObjectPtr& ext, Answer cb);
  void Logout();
  void OpenUserCenter();

  // --- Purchases ---
  void Order(const JObjectPtr& info, Answer cb);
  void Restore(const JObjectPtr& info, Answer cb);
  void CheckSubscription(const JObjectPtr& info, Answer cb);
  // Store id to product type; the native side pushes prices with "IAP.Update".
  void UpdatePrice(const JObjectPtr& info);

  // --- App ---
  void Quit();
  // In TV mode the address shows as a QR code instead and the native side is not called.
  void OpenNativeView(const std::string& url);
  void Review();
  void MoreGame();
  void Home();

  // --- Adverts (placement texts go as they are; the game passes "") ---
  void InitAds();
  bool IsVideoAdsReady(const std::string& placement);
  // start and finish each answer once; finish's "Status" tells whether the video was watched.
  void ShowVideoAds(const std::string& placement, Answer start, Answer finish);
  void ShowInterAds(const std::string& placement, Answer start, Answer finish);
  void ShowBannerAds(const std::string& placement);
  void HideBannerAds();
  // info: the corner text "left|top|width|height" of the screen rectangle.
  void ShowNativeAds(const std::string& placement, const std::string& info);
  void HideNativeAds();
  void ShowFloatAds(const std::string& placement, const std::string& info);
  void HideFloatAds();
  void ShowBoxAds(const std::string& placement, const std::string& info);
  void HideBoxAds();

  // --- Leaderboards, sharing, social networks, camera ---
  void InitLeaderboard();
  void ShowLeaderboard(const std::string& id);
  void ReportLeaderboard(const std::string& id, const std::string& score);
  void Share(const std::string& text, const std::string& imagePath, const std::string& url);
  void ConnectSNS(const std::string& snsName, Answer cb);
  void CameraScan(Answer cb);

  // --- Vibration and notifications ---
  void Vibrator(int duration, int amplitude);
  // time: milliseconds since 1970-01-01 UTC.
  void LocalNotification(const std::string& title, const std::string& message, std::int64_t time,
                         bool isRepeatDay);
  void CleanNotification();

  // --- Statistics ---
  // Texts go as texts and numbers as numbers; any other value (which the statistics module
  // never sends) goes as its text. A null map sends an empty one.
  void ReportEvent(const std::string& actionId, const JObjectPtr& parameters);
  // Answers {"Status": 1} at once, inside this call; nothing for an empty cb.
  void RequestTracking(const Answer& cb);

 private:
  Platform::NativeResult Invoke(std::string_view name, const Platform::NativeArgs& args);
  std::string InvokeText(std::string_view name);
  // The callback id of cb in the current registry (-1 for none; also -1 before Init, logged).
  int Wrap(Answer cb);
  void OnInitAnswer(const JObjectPtr& answer, const std::function<void()>& cb);
  void OnConfigUpdate(const JObjectPtr& config);

  NativeModuleHost host_;
  std::shared_ptr<NativeDelegate> nativeDelegate_;
  EventHandler configUpdateHandler_;
};

}  // namespace GameClient
