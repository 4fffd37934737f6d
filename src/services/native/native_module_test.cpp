/*
 * Runs NativeModule against a fake native side that records calls and returns scripted results,
 * and once against the desktop one. An answer travels in two steps: onCallback hands it in under
 * the id taken from the recorded call, then a runtime step delivers it to the handler, which notes
 * it as text in a vector. Tests begin with Started, which stops before the init answer, or with
 * Ready, which goes past it. The bridge, the cipher keys and the device ids are process-wide, so
 * the fixture sets them up and its destructor clears them.
 */
#include "services/native/native_module.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/platform/platform_device.h"
#include "engine/platform/preferences.h"
#include "engine/runtime.h"
#include "foundation/json/j_object.h"
#include "foundation/security/cipher_keys.h"
#include "foundation/storage/player_prefs_aes.h"
#include "platform/desktop/desktop_native_side.h"
#include "platform/native_bridge_locator.h"
#include "services/native/fake_native_bridge.h"
#include "services/native/native_func.h"

namespace GameClient {
namespace {

using Platform::NativeArgs;
using Platform::NativeMap;
using TavPlugin::Data::Json::JObject;
using JObjectPtr = NativeModule::JObjectPtr;

// Turns a null object into the text "null", so that the vectors of noted texts can tell a null
// answer from an empty object "{}".
std::string Text(const JObjectPtr& object) {
  return object ? object->ToString() : "null";
}

JObjectPtr Object(std::string_view json) {
  return JObject::Parse(json);
}

// A module on a fake native side, in a runtime of its own, with a host that notes what the module
// filled in; the encrypted preferences live in a scratch folder.
class NativeModuleTest : public testing::Test {
 protected:
  NativeModuleTest() {
    // The folder has to exist before the preferences are loaded from it, and it is new for this
    // fixture, so no "UDID" from another test is found.
    std::filesystem::create_directories(folder_);
    Engine::Preferences::Default().Load(folder_);
    // PlayerPrefsAES encrypts with these keys, so they are set before a test can read or store
    // "UDID".
    TavPlugin::Security::CipherKeys::SetDefaultKeys("AESKey", {"test-key-16bytes", "test-iv-16-bytes"});
    Engine::SystemInfo::SetDeviceUniqueIdentifierForTests("engine-id");
    // The id is kept for the whole process; without this, the id found by an earlier test would
    // answer here before the store or the bridge is asked.
    NativeModule::ForgetDeviceIDForTests();
    Platform::SetNativeBridge(bridge_);
  }
  ~NativeModuleTest() override {
    Platform::SetNativeBridge(nullptr);
    NativeModule::ForgetDeviceIDForTests();
    Engine::SystemInfo::SetDeviceUniqueIdentifierForTests("");
    TavPlugin::Security::CipherKeys::ClearDefaultKeys();
    std::filesystem::remove_all(folder_);
  }

  NativeModuleHost Host() {
    NativeModuleHost host;
    host.updateNativeConfig = [this](const JObjectPtr& config) { nativeConfig_.push_back(Text(config)); };
    host.updateThirdConfig = [this](const JObjectPtr& config) { thirdConfig_.push_back(Text(config)); };
    host.setLoginData = [this](const JObjectPtr& data) { loginData_.push_back(Text(data)); };
    // Reads the member at each call, so a test can switch TV mode after the module has been built.
    host.isTVMode = [this] { return tvMode_; };
    host.showUrlAsQRCode = [this](const std::string& url) { qrCodes_.push_back(url); };
    return host;
  }

  // A module whose Init has run; `inited` turns true when it calls back.
  std::unique_ptr<NativeModule> Started(bool& inited) {
    auto module = std::make_unique<NativeModule>(Host());
    // The callback holds a reference to the caller's flag, so that flag must live until the init
    // answer has been delivered or the module is gone.
    module->Init(db_, std::make_shared<JObject>(), [&inited] { inited = true; });
    return module;
  }

  // A module whose init answer has been delivered.
  std::unique_ptr<NativeModule> Ready() {
    bool inited = false;
    auto module = Started(inited);
    bridge_->callbacks->onCallback(bridge_->IdOf("m10", 0), "{}");
    // The answer handed in above is only queued; this frame runs the callback, while the local
    // flag it refers to is still alive.
    runtime_.Step(0.016f);
    EXPECT_TRUE(inited);
    module->Ready();
    return module;
  }

  // The tag is captured by value because the handler runs frames later, when the argument is gone.
  // The fixture is captured by pointer, which holds because the modules are locals of the test
  // body.
  NativeModule::Answer Note(std::string tag) {
    return [this, tag](const JObjectPtr& answer) { answers_.push_back(tag + "=" + Text(answer)); };
  }

  // The process id in the name keeps test processes that run at the same time out of each other's
  // preferences. Members are built before the constructor's body, so the path is ready when the
  // body creates the folder.
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("native_module_" + std::to_string(::getpid()));
  Engine::Runtime runtime_;
  std::shared_ptr<Testing::FakeNativeBridge> bridge_ = std::make_shared<Testing::FakeNativeBridge>();
  BaseModule::JsonLiteDB db_;
  bool tvMode_ = false;
  std::vector<std::string> nativeConfig_, thirdConfig_, loginData_, qrCodes_, answers_;
};

// Pins the start-up order: the callback proxy goes out before "init", since a native side may
// answer inside the init call and needs somewhere to send the answer. Frames that pass without an
// answer must not finish the start-up.
TEST_F(NativeModuleTest, InitCallsBackOnlyAFrameAfterTheInitAnswer) {
  bool inited = false;
  const auto module = Started(inited);
  ASSERT_EQ(bridge_->calls.size(), 2u);
  EXPECT_EQ(bridge_->calls[0].method, "m1") << "setCallback first";
  EXPECT_EQ(bridge_->calls[1].method, "m10") << "then init";
  EXPECT_EQ(bridge_->loadAllCount, 1);
  runtime_.RunFrames(3, 0.016f);
  EXPECT_FALSE(inited) << "no answer yet";

  bridge_->callbacks->onCallback(bridge_->IdOf("m10", 0),
                                 R"({"Config":{"is_level":7},"LoginData":{"uid":"u1"}})");
  // Handing the answer in changes nothing yet: neither the callback nor the config merge runs
  // until the next frame.
  EXPECT_FALSE(inited);
  EXPECT_TRUE(nativeConfig_.empty());
  runtime_.Step(0.016f);
  EXPECT_TRUE(inited);
  EXPECT_EQ(nativeConfig_, (std::vector<std::string>{R"({"is_level":7})"}));
  EXPECT_EQ(loginData_, (std::vector<std::string>{R"({"uid":"u1"})"}));
}

// Covers an answer with no keys, two that are no JSON object and so arrive as null, and one whose
// "Config" and "LoginData" have the wrong type. Each must still finish the start-up, or the game
// would wait forever; the config layer gets "{}" and the login data null.
TEST_F(NativeModuleTest, AnInitAnswerWithoutConfigMergesAnEmptyLayer) {
  for (const std::string answer : {"{}", "null", "garbage", R"({"Config":"x","LoginData":3})"}) {
    nativeConfig_.clear();
    loginData_.clear();
    // Every round needs a module of its own, because the init handler answers only once.
    bool inited = false;
    const auto module = Started(inited);
    bridge_->callbacks->onCallback(bridge_->IdOf("m10", 0), answer);
    runtime_.Step(0.016f);
    EXPECT_TRUE(inited) << answer;
    EXPECT_EQ(nativeConfig_, (std::vector<std::string>{"{}"})) << answer;
    EXPECT_EQ(loginData_, (std::vector<std::string>{"null"})) << answer;
  }
}

TEST_F(NativeModuleTest, ConfigUpdatesReachTheThirdLayerOnce) {
  const auto module = Ready();
  // Init, the Ready inside the helper and this call have now each had a chance to register the
  // handler; a second registration would show up as a second entry in thirdConfig_.
  module->Ready();
  // Events run their handlers inside onEvent, so unlike an answer this needs no runtime step.
  bridge_->callbacks->onEvent("Config.Update", R"({"is_time":60})");
  EXPECT_EQ(thirdConfig_, (std::vector<std::string>{R"({"is_time":60})"})) << "at once, and once only";
}

TEST_F(NativeModuleTest, ALateAnswerFromBeforeARebuildReachesNoNewHandler) {
  auto before = Ready();
  before->Order(Object(R"({"storeID":"coins_1"})"), Note("old"));
  const int oldId = bridge_->IdOf("m13", 1);
  // Keeps the first proxy alive past its module, as a native side that still holds it would.
  const auto oldProxy = bridge_->callbacks;
  // Destroys the module while its purchase is still unanswered, so the handler noted as "old" must
  // never run.
  before.reset();

  const auto rebuilt = Ready();
  rebuilt->Order(Object(R"({"storeID":"coins_1"})"), Note("new"));
  const int newId = bridge_->IdOf("m13", 1);
  // Ids go on rising across registries. If they began again at the same number, the late answer to
  // the old order would match the handler of the new one.
  EXPECT_GT(newId, oldId);

  // Capturing starts here, so only the two late answers below can supply the expected log lines.
  Engine::LogCapture log;
  // The late answer is tried both ways: through the old proxy, which finds its registry gone, and
  // through the new one, which does not know the old id. The two log texts tell the cases apart.
  oldProxy->onCallback(oldId, R"({"Status":true})");
  bridge_->callbacks->onCallback(oldId, R"({"Status":true})");
  runtime_.Step(0.016f);
  EXPECT_TRUE(answers_.empty());
  EXPECT_TRUE(log.Contains("its client is gone"));
  EXPECT_TRUE(log.Contains("callback id " + std::to_string(oldId) + " dropped"));

  bridge_->callbacks->onCallback(newId, R"({"Status":true})");
  runtime_.Step(0.016f);
  EXPECT_EQ(answers_, (std::vector<std::string>{R"(new={"Status":true})"}));
}

TEST_F(NativeModuleTest, SendsEachArgumentInItsNativeForm) {
  const auto module = Ready();
  bridge_->calls.clear();
  module->ShowVideoAds("", Note("start"), Note("finish"));
  // Argument 0 is the placement, 1 the start handler's id and 2 the finish handler's id. This id
  // is the base for the expected ones below.
  const int start = bridge_->IdOf("m22", 1);
  // The calls run only in the loop below, in this order, so their ids can be written ahead.
  // ShowVideoAds took start and start + 1; an empty handler sends -1 and uses up no id, so
  // ShowInterAds gets start + 2 and Login start + 3. Inserting a call with a handler shifts the
  // ids after it. The types count too: the time is a 64-bit integer, while the level 3 arrives as
  // the double 3.0.
  const std::vector<std::pair<std::function<void()>, Testing::FakeNativeBridge::Record>> cases = {
      {[&] { module->ShowInterAds("p", nullptr, Note("finish")); },
       {"m23", {std::string("p"), -1, start + 2}}},
      {[&] { module->Login(nullptr, Note("login")); }, {"m11", {std::string("{}"), start + 3}}},
      {[&] { module->Order(Object(R"({"storeID":"x"})"), nullptr); },
       {"m13", {std::string(R"({"storeID":"x"})"), -1}}},
      {[&] { module->Vibrator(10, 1); }, {"m34", {std::int32_t{10}, std::int32_t{1}}}},
      {[&] { module->LocalNotification("t", "m", 1700000000000, true); },
       {"m36", {std::string("t"), std::string("m"), std::int64_t{1700000000000}, true}}},
      {[&] { module->ReportEvent("Level_Start", Object(R"({"level":3,"mode":"hard","time":1.5})")); },
       {"m2",
        {std::string("Level_Start"),
         NativeMap{{"level", 3.0}, {"mode", std::string("hard")}, {"time", 1.5}}}}},
      {[&] { module->ReportEvent("Level_Start", nullptr); },
       {"m2", {std::string("Level_Start"), NativeMap{}}}},
      {[&] { module->ShowNativeAds("", "0|0|1|1"); }, {"m26", {std::string(""), std::string("0|0|1|1")}}},
      {[&] { module->ReportLeaderboard("best", "42"); }, {"m32", {std::string("best"), std::string("42")}}},
      {[&] { module->CleanNotification(); }, {"m37", {}}},
  };
  EXPECT_EQ(bridge_->IdOf("m22", 2), start + 1);
  for (const auto& [call, expected] : cases) {
    call();
    ASSERT_FALSE(bridge_->calls.empty());
    EXPECT_EQ(bridge_->calls.back().method, expected.method);
    EXPECT_TRUE(bridge_->calls.back().args == expected.args) << expected.method;
  }
}

TEST_F(NativeModuleTest, ReadsTheNativeSidesDirectAnswers) {
  const auto module = Ready();
  bridge_->results["m21"] = true;
  EXPECT_TRUE(module->IsVideoAdsReady(""));
  bridge_->results["m21"] = false;
  EXPECT_FALSE(module->IsVideoAdsReady(""));
  bridge_->results.erase("m21");
  EXPECT_FALSE(module->IsVideoAdsReady("")) << "no answer counts as not ready";
  bridge_->results["m6"] = std::string(R"({"model":"X"})");
  EXPECT_EQ(Text(module->GetDeviceInfo()), R"({"model":"X"})");
  // "[]" is valid JSON but no object, so it reads as null just as unreadable text would.
  bridge_->results["m6"] = std::string("[]");
  EXPECT_EQ(module->GetDeviceInfo(), nullptr);
  bridge_->results["m4"] = std::string("google");
  EXPECT_EQ(module->GetPkgType(), "google");
}

// Walks the sources in order. " ab c-1 " loses its outer and inner blanks and becomes "abc-1"; "
// " has nothing left after that and falls back to the engine's id. nativeCalls is the total for
// the two GetDeviceID calls of a round, so 1 means the second call did not ask again.
TEST_F(NativeModuleTest, DeviceIdComesFromTheStoreTheNativeSideOrTheEngine) {
  struct Case {
    std::string stored;
    Platform::NativeResult native;
    std::string expected;
    int nativeCalls;
  };
  const std::vector<Case> cases = {
      {"stored-id", std::string("native-id"), "stored-id", 0},
      {"", std::string(" ab c-1 "), "abc-1", 1},
      {"", std::string(""), "engine-id", 1},
      {"", std::string("   "), "engine-id", 1},
      {"", std::string("00000000-0000-0000-0000-000000000000"), "engine-id", 1},
      {"", Platform::NativeResult{}, "engine-id", 1},
  };
  const auto module = Ready();
  for (const Case& c : cases) {
    NativeModule::ForgetDeviceIDForTests();
    // An empty text counts as no stored id, and writing it also wipes the id that the round before
    // left in the store.
    TavPlugin::PlayerPrefsAES::SetString("UDID", c.stored);
    bridge_->results["m5"] = c.native;
    bridge_->calls.clear();
    EXPECT_EQ(module->GetDeviceID(), c.expected) << c.expected;
    EXPECT_EQ(module->GetDeviceID(), c.expected) << "kept for the process";
    EXPECT_EQ(bridge_->CallCount("m5"), c.nativeCalls) << c.expected;
    // The fallback id from the engine is stored as well, not only one that the native side gave.
    EXPECT_EQ(TavPlugin::PlayerPrefsAES::GetString("UDID"), c.expected) << "stored for the install";
  }
}

TEST_F(NativeModuleTest, TheEngineIdStandingInForAMissingNativeCallStaysNextLaunch) {
  // The number picks the method "m5", the one GetDeviceID resolves.
  bridge_->missing = {5};
  std::string firstLaunch;
  {
    const auto module = Ready();
    EXPECT_NO_THROW(firstLaunch = module->GetDeviceID());
    EXPECT_EQ(firstLaunch, "engine-id");
    // Writes the preferences to the scratch folder, from where the second launch reads them back.
    ASSERT_TRUE(Engine::Preferences::Default().Save());
  }
  // The next launch knows only what was stored; its engine may well give another id by then.
  NativeModule::ForgetDeviceIDForTests();
  // With a different engine id, the two launches can agree only if the second one used the stored
  // id.
  Engine::SystemInfo::SetDeviceUniqueIdentifierForTests("engine-id-of-the-next-launch");
  Engine::Preferences::Default().Load(folder_);
  const auto module = Ready();
  std::string secondLaunch;
  EXPECT_NO_THROW(secondLaunch = module->GetDeviceID());
  EXPECT_EQ(secondLaunch, firstLaunch);
}

// No runtime step comes between the call and the check, so a delayed answer would fail here. The
// answer is made without the native side: the count stays 0 even after both calls.
TEST_F(NativeModuleTest, RequestTrackingAnswersBeforeItReturns) {
  const auto module = Ready();
  module->RequestTracking(Note("tracking"));
  EXPECT_EQ(answers_, (std::vector<std::string>{R"(tracking={"Status":1})"}));
  module->RequestTracking(nullptr);
  EXPECT_EQ(bridge_->CallCount("m0"), 0);
}

TEST_F(NativeModuleTest, WebPagesShowAsQRCodesInTVMode) {
  const auto module = Ready();
  module->OpenNativeView("https://example.com/a");
  tvMode_ = true;
  module->OpenNativeView("https://example.com/b");
  // Only the first page reached the native side; the second went to the host's QR code function.
  EXPECT_EQ(bridge_->CallCount("m17"), 1);
  EXPECT_EQ(qrCodes_, (std::vector<std::string>{"https://example.com/b"}));
}

TEST_F(NativeModuleTest, AnOperationTheNativeSideLacksThrows) {
  const auto module = Ready();
  bridge_->missing = {16};
  // The exception passes through Quit to the caller, unlike GetDeviceID, which catches the same
  // failure and falls back.
  EXPECT_THROW(module->Quit(), NativeFuncException);
}

// The module against the desktop native side with scripted answers.
TEST_F(NativeModuleTest, PlaysAgainstTheDesktopNativeSide) {
  const auto desktop = std::make_shared<Platform::Desktop::DesktopNativeSide>();
  const auto script = folder_ / "script.json";
  // The stream is a temporary that closes at the end of this statement, so the script is complete
  // on disk before its path is handed over.
  std::ofstream(script) << R"({"Config": {"is_level": 2}, "VideoReady": true, "Video": "cancelled"})";
  desktop->SetScriptPath(script);
  // Replaces the fake before Init runs, so that "setCallback" and "init" both go to the desktop
  // side.
  Platform::SetNativeBridge(desktop);

  bool inited = false;
  const auto module = Started(inited);
  EXPECT_FALSE(inited) << "the desktop answers inside the call, the game takes it a frame later";
  runtime_.Step(0.016f);
  EXPECT_TRUE(inited);
  EXPECT_EQ(nativeConfig_, (std::vector<std::string>{R"({"is_level":2})"}));

  EXPECT_TRUE(module->IsVideoAdsReady(""));
  module->ShowVideoAds("", Note("start"), Note("finish"));
  module->Vibrator(10, 1);
  runtime_.Step(0.016f);
  // One frame delivers both answers, start before finish. The scripted "cancelled" means that the
  // video did start but was not watched, hence true and then false.
  EXPECT_EQ(answers_, (std::vector<std::string>{R"(start={"Status":true})", R"(finish={"Status":false})"}));
  EXPECT_EQ(desktop->Vibrations(), (std::vector<Platform::Desktop::VibrationRecord>{{10, 1}}));
}

}  // namespace
}  // namespace GameClient
