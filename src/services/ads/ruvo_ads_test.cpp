/*
 * Runs the house-advert client and its records against a scripted server, checking what callers
 * are told, what was sent and which picture files remain on disk. The fixture tests script an
 * answer for a path, fetch a record, then load its picture or claim its reward. Request counts per
 * path show whether a kept copy or the claim guard spared a download or a post. The show-time test
 * needs no server and builds its own host.
 */
#include "services/ads/ruvo_ads.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/log.h"
#include "foundation/resources/url_content_cache.h"
#include "services/ads/house_advert_test_world.h"
#include "services/service_addresses.h"

namespace GameClient::Services {
namespace {

using namespace TavPlugin::Data::Json;
using TavPlugin::Res::UrlContentCache;

class HouseAdvertsTest : public Testing::HouseAdvertWorld {};

TEST_F(HouseAdvertsTest, SuccessIsCodeOneAndEveryOtherAnswerFailsWithItsReason) {
  struct Case {
    const char* name;
    const char* behaviour;
    bool ok;
    const char* error;  // nullptr: any non-empty text
  };
  // An empty behaviour leaves the server's normal answer, a usable record with code 1. Two of the
  // cases also carry code 1 but fail later, when the record is built from data without an id or
  // from the number 5.
  const Case cases[] = {
      {"code 1", "{}", true, ""},
      {"code 0 with its message", R"({"reply": {"code": 0, "msg": "no advert today"}})", false,
       "no advert today"},
      {"no code", R"({"reply": {"msg": "odd"}})", false, "odd"},
      {"not JSON", R"({"raw": "<html>busy</html>"})", false, "返回值为空"},
      {"record without id", R"({"reply": {"code": 1, "data": {"type": 2, "url": "u"}}})", false, nullptr},
      {"record not an object", R"({"reply": {"code": 1, "data": 5}})", false, nullptr},
      {"server error", R"({"status": 500})", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The behaviour becomes the value under the path, so the "no code" case scripts
    // {"/api/Adv/get_adv": {"reply": {"msg": "odd"}}}.
    ASSERT_TRUE(server_.Script(std::string(R"({"/api/Adv/get_adv": )") + c.behaviour + "}"));
    Fetch fetch = GetAd();
    EXPECT_EQ(fetch.ok, c.ok);
    EXPECT_EQ(fetch.ad != nullptr, c.ok);
    if (c.error != nullptr) {
      EXPECT_EQ(fetch.error, c.error);
    } else {
      EXPECT_NE(fetch.error, "");
    }
  }
}

TEST_F(HouseAdvertsTest, AFailedFetchKeepsTheRecordHeldAndTheFormCarriesAppAndDevice) {
  auto first = FetchedAd();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->ToJson()->ToString(),
            JObject::Parse(R"({"id": 1, "type": 2, "url": "https://adverts.invalid/page/1",
      "img": ")" + server_.Url("/pic/1.png") +
                           R"(", "rewarded": false})")
                ->ToString());
  EXPECT_EQ(first->TexturePath(), data_.Path().string() + "/ADImages/1");

  ASSERT_TRUE(server_.Script(R"({"/api/Adv/get_adv": {"reply": {"code": 0, "msg": "none"}}})"));
  Fetch failed = GetAd();
  EXPECT_FALSE(failed.ok);
  // Compares pointers: the very same record must still be held, not an equal one.
  EXPECT_EQ(Client().AdInfo(), first);

  JArrayPtr log = server_.Log();
  ASSERT_GE(log->Count(), 1);
  // Entry 0 is the first fetch, the one that succeeded; the failed one comes after it.
  JObjectPtr fields = log->Item(0)->Item("fields")->OptObject();
  ASSERT_NE(fields, nullptr);
  EXPECT_EQ(fields->Item("app_id")->OptString(), "app-7");
  EXPECT_EQ(fields->Item("udid")->OptString(), "device-7");
}

TEST_F(HouseAdvertsTest, WithoutAnAddressTheFetchFailsAtOnceAndSendsNothing) {
  ServiceAddresses::SetForTests(Service::HouseAdverts, std::nullopt);
  Fetch fetch;
  Client().GetAd([&](bool ok, std::shared_ptr<RuvoAdInfo> ad, const std::string& error) {
    fetch = {true, ok, std::move(ad), error};
  });
  // Checked without running the loop, so the answer must have come inside the GetAd call itself.
  EXPECT_TRUE(fetch.answered);
  EXPECT_FALSE(fetch.ok);
  EXPECT_EQ(fetch.error, "not configured");
  EXPECT_EQ(Requests("/api/Adv/get_adv"), 0);
}

TEST_F(HouseAdvertsTest, TheSameAdvertTwiceDownloadsItsPictureOnce) {
  auto first = FetchedAd();
  ASSERT_NE(first, nullptr);
  LoadPicture(*first);
  ASSERT_NE(first->ADTexture, nullptr);
  EXPECT_EQ(first->ADTexture->Width(), 3);
  EXPECT_NE(first->QRCodeTexture, nullptr);
  EXPECT_TRUE(std::filesystem::exists(UrlContentCache::CacheFile(first->TexturePath(), first->ImageUrl)));

  auto second = FetchedAd();
  ASSERT_NE(second, nullptr);
  // The second record is a new object that starts without a texture. Only the file kept by the
  // first load can therefore explain a picture that appears while the request count stays at 1.
  ASSERT_NE(second, first);
  LoadPicture(*second);
  ASSERT_NE(second->ADTexture, nullptr);
  EXPECT_EQ(Requests("/pic/1.png"), 1);

  bool again = false;
  second->LoadADTextureAsync([&] { again = true; });
  EXPECT_TRUE(again) << "a held picture answers at once";
}

// Three rounds share one kept file, and the request count runs on through them: 1 after the
// corrupt copy, 2 after the oversized one, 3 after the corrupt download.
TEST_F(HouseAdvertsTest, ACorruptKeptCopyIsRemovedAndFetchedAgainOnce) {
  auto ad = FetchedAd();
  ASSERT_NE(ad, nullptr);
  const auto kept = UrlContentCache::CacheFile(ad->TexturePath(), ad->ImageUrl);
  // Nothing has been downloaded yet, so the folder of the kept copy may not exist.
  std::filesystem::create_directories(kept.parent_path());
  WriteFile(kept, "not a picture");
  LoadPicture(*ad);
  ASSERT_NE(ad->ADTexture, nullptr);
  EXPECT_EQ(Requests("/pic/1.png"), 1);
  std::ifstream in(kept, std::ios::binary);
  // The downloaded bytes must have replaced the corrupt text on disk, not just have been decoded
  // in memory.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), png_);

  // A kept copy over the cap is no copy to keep either.
  host_->maxPictureBytes = png_.size() + 100;
  auto large = FetchedAd();
  // The cap is the picture's size plus 100, so this copy is 900 bytes over it while the real
  // download still fits.
  WriteFile(kept, std::string(png_.size() + 1000, 'x'));
  LoadPicture(*large);
  ASSERT_NE(large->ADTexture, nullptr);
  EXPECT_EQ(Requests("/pic/1.png"), 2);
  // 4 << 20 is 4194304 bytes, so size plays no part in the last round and only decoding can fail.
  host_->maxPictureBytes = std::uint64_t{4} << 20;

  // A corrupt copy with a corrupt download behind it ends after that one download.
  auto next = FetchedAd();
  // With both the kept copy and the download unreadable, a loader without a retry limit would go
  // on requesting; the count may rise only from 2 to 3.
  ASSERT_TRUE(server_.Script(R"({"/pic/1.png": {"raw": "still not a picture"}})"));
  WriteFile(kept, "broken again");
  LoadPicture(*next);
  EXPECT_EQ(next->ADTexture, nullptr);
  EXPECT_EQ(Requests("/pic/1.png"), 3);
  EXPECT_FALSE(std::filesystem::exists(kept)) << "a download that does not decode is not kept";
}

TEST_F(HouseAdvertsTest, PicturesOutsideTheSchemeRuleOrOverTheCapAreRefused) {
  struct Case {
    const char* name;
    std::string image;
    std::uint64_t cap;
    int pictureRequests;
  };
  // The first two are refused by their address, before anything is sent. The ftp case names the
  // loopback host, so only its scheme can be at fault. The last has to be requested before its
  // size counts against it: a PNG's signature and header chunk alone take 33 bytes, more than the
  // cap of 16.
  const Case cases[] = {
      {"another scheme", "ftp://127.0.0.1/pic/1.png", 4 << 20, 0},
      {"plain http off the loopback host", "http://adverts.invalid/pic/1.png", 4 << 20, 0},
      {"over the cap", server_.Url("/pic/1.png"), 16, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_->maxPictureBytes = c.cap;
    ASSERT_TRUE(server_.Script(R"({"/api/Adv/get_adv": {"reply": {"code": 1, "data": {"id": 4, "type": 1,
        "url": "https://x.invalid", "img": ")" +
                               c.image + R"("}}}})"));
    // The server's log runs on across the cases, so each one is measured by the difference.
    const int before = Requests("/pic/1.png");
    auto ad = FetchedAd();
    ASSERT_NE(ad, nullptr);
    LoadPicture(*ad);
    EXPECT_EQ(ad->ADTexture, nullptr);
    EXPECT_EQ(Requests("/pic/1.png") - before, c.pictureRequests);
    // A refused picture must leave no file either, or the next load would find it as a kept copy.
    EXPECT_FALSE(std::filesystem::exists(UrlContentCache::CacheFile(ad->TexturePath(), ad->ImageUrl)));
  }
}

TEST_F(HouseAdvertsTest, ADoubleClaimMakesOneRequestAndOneAnswer) {
  auto ad = FetchedAd();
  ASSERT_NE(ad, nullptr);
  std::vector<bool> answers;
  ad->GetReward([&](bool reward) { answers.push_back(reward); });
  // Pushes the opposite value, so if this callback ran as well, its entry would show up beside the
  // expected single true.
  ad->GetReward([&](bool reward) { answers.push_back(!reward); });
  ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
  // Waited for separately, since a further claim is sent only after the flag has cleared.
  ASSERT_TRUE(RunUntil([&] { return !ad->Claiming(); }));
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_TRUE(ad->IsRewarded);
  EXPECT_EQ(Requests("/api/Adv/get_adv_reward"), 1);
  // Entry 0 is the advert fetch, entry 1 the claim.
  JObjectPtr fields = server_.Log()->Item(1)->Item("fields")->OptObject();
  EXPECT_EQ(fields->Item("adv_id")->OptString(), "1");

  // Once the first claim has answered, another is sent; the service pays once.
  answers.clear();
  ad->GetReward([&](bool reward) { answers.push_back(reward); });
  ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
  // This false is the service's own "reward" value in a successful answer, which is why no toast
  // appears; a failed claim answers false too, but with a toast.
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(Requests("/api/Adv/get_adv_reward"), 2);
  EXPECT_TRUE(toasts_.empty());
}

TEST_F(HouseAdvertsTest, AFailedClaimToastsItsReasonAndAnswersFalse) {
  auto ad = FetchedAd();
  ASSERT_NE(ad, nullptr);
  ASSERT_TRUE(
      server_.Script(R"({"/api/Adv/get_adv_reward": {"reply": {"code": 0, "msg": "come back tomorrow"}}})"));
  // Optional, so that an answer of false can be told from no answer yet.
  std::optional<bool> answer;
  ad->GetReward([&](bool reward) { answer = reward; });
  ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
  EXPECT_FALSE(*answer);
  EXPECT_FALSE(ad->IsRewarded);
  EXPECT_EQ(toasts_, std::vector<std::string>{"come back tomorrow"});
}

TEST_F(HouseAdvertsTest, AnAnswerAfterTheClientWentTouchesNothing) {
  ASSERT_TRUE(server_.Script(R"({"/api/Adv/get_adv": {"delayMs": 300}})"));
  bool answered = false;
  Client().GetAd([&](bool, std::shared_ptr<RuvoAdInfo>, const std::string&) { answered = true; });
  client_.reset();
  // The answer is delayed by 300 ms and the loop runs for a full second, which leaves about 700 ms
  // for a late callback to show itself.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  RunUntil([&] { return std::chrono::steady_clock::now() > until; });
  EXPECT_FALSE(answered);
}

TEST(HouseAdvertsShowTime, WithoutAHidingWindowAdvertsMayAlwaysShow) {
  struct Case {
    const char* name;
    JArrayPtr window;
    std::optional<bool> allows;  // nothing: no window check given
    bool show;
  };
  // The first case has a check that would refuse, yet adverts show: without a window the check is
  // not consulted. The windows' contents do not matter here, because the check below ignores its
  // argument.
  const Case cases[] = {
      {"no window", nullptr, false, true},
      {"window, inside it", JArray::Parse("[[1,0],[2,0]]"), false, false},
      {"window, outside it", JArray::Parse("[[1,0],[2,0]]"), true, true},
      {"window, no check", JArray::Parse("[[1,0],[2,0]]"), std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto host = std::make_shared<HouseAdvertHost>();
    host->adHideTime = [&] { return c.window; };
    if (c.allows) host->showTimeAllows = [&](const JArrayPtr&) { return *c.allows; };
    RuvoAds ads(host);
    EXPECT_EQ(ads.IsShow(), c.show);
  }
}

}  // namespace
}  // namespace GameClient::Services
