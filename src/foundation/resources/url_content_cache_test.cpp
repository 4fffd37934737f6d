/*
 * Checks the hash against fixed values, then runs loads against a local HTTP server and a
 * temporary folder. The fixture gives the request manager its own pump and steps a runtime by
 * hand, so answers arrive only while a test is stepping frames. The server counts its picture
 * requests, which lets a test tell a kept copy from a download.
 */
#include "foundation/resources/url_content_cache.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>

#include "engine/runtime.h"
#include "engine/testing/local_http_server.h"
#include "engine/testing/temporary_folder.h"
#include "engine/web/web_request_pump.h"
#include "foundation/http/http_manager.h"
#include "foundation/storage/storage_test_support.h"

namespace TavPlugin::Res {
namespace {

using namespace std::chrono_literals;

// The values pin the names of files already on devices. For "a" the first lane is 5381 * 33 =
// 177573 XOR 97 = 177604 and the second stays 5381. The empty text leaves both at 5381, so the two
// results differ by 177604 - 5381 = 172223.
TEST(UrlContentCacheHash, MatchesTheTwoLaneHashOverUtf16Units) {
  struct Case {
    std::string_view url;
    std::int32_t hash;
  };
  const Case cases[] = {
      {"", 371857150},
      {"a", 372029373},  // odd length: the last unit goes to the first lane only
      {"ab", 1093630535},
      {"abcd", -1664220650},  // negative: written with its "-"
      {"abcde", -1476671663},
      {"http://127.0.0.1:8080/pic/1.png", 980533615},
      {"https://cdn.example.com/\xE5\xB9\xBF\xE5\x91\x8A.png", 1243265132},  // CJK: one unit each
      {"x\xF0\x9F\x98\x80", 923825269},             // outside the BMP: a surrogate pair
      {std::string_view("ab\0cd", 5), 1093630535},  // a zero unit ends the text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(UrlContentCache::Hash(c.url), c.hash);
  }
  // The minus sign comes from the number; CacheFile adds no separator of its own.
  EXPECT_EQ(UrlContentCache::CacheFile("/d/ADImages/3", "abcd"), "/d/ADImages/3-1664220650");
}

// Serves "/pic" (counting its requests) and "/big" (more than the tests' cap).
class PictureServer : public Engine::Testing::LocalHttpServer {
 public:
  PictureServer()
      : LocalHttpServer([this](httplib::Server& server, LocalHttpServer&) { AddRoutes(server); }) {}
  // Atomic because the handlers run on the server's threads while the test reads the count on its
  // own.
  std::atomic<int> pictureRequests{0};

 private:
  void AddRoutes(httplib::Server& server) {
    server.Get("/pic", [this](const httplib::Request&, httplib::Response& response) {
      ++pictureRequests;
      response.set_content("fresh", "application/octet-stream");
    });
    server.Get("/big", [](const httplib::Request&, httplib::Response& response) {
      // 65536 bytes: above the cap of 1024 and below the one of 1048576 used in the cap test.
      response.set_content(std::string(64 << 10, 'x'), "application/octet-stream");
    });
  }
};

// Ties the static request manager to this test's pump, which runs in the Web phase of each step.
// The destructor takes the pump away before the members go, so the manager never holds a dead one.
// The runtime is declared after the pump and so destroyed first, as its system refers to the pump.
class UrlContentCacheTest : public testing::Test {
 protected:
  UrlContentCacheTest() {
    Http::HttpManager::SetPump(&pump_);
    runtime_.AddSystem(Engine::FramePhase::Web, [this] { pump_.Pump(); });
  }
  ~UrlContentCacheTest() override { Http::HttpManager::SetPump(nullptr); }

  // Steps frames until the answer comes or 20 seconds have passed. After a timeout the call count
  // is 0, so the expectation fails and the result is empty.
  std::optional<UrlContentCache::Answer> Load(const std::string& url, UrlContentCache::Options options = {}) {
    std::optional<UrlContentCache::Answer> got;
    int calls = 0;
    UrlContentCache::LoadAsync(Dir(), url, options, [&](const UrlContentCache::Answer& answer) {
      got = answer;
      ++calls;
    });
    EXPECT_FALSE(got.has_value()) << "answered inside the call";
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!got && std::chrono::steady_clock::now() < deadline) {
      pump_.Wait(2ms);
      runtime_.Step(0.01f);
    }
    EXPECT_EQ(calls, 1);
    return got;
  }
  // Has no slash at the end, so the copies lie in "ADImages" with names that begin with "7".
  std::string Dir() const { return (folder_.Path() / "ADImages" / "7").string(); }

  PictureServer server_;
  Engine::Testing::TemporaryFolder folder_{"url-cache"};
  Engine::WebRequestPump pump_;
  Engine::Runtime runtime_;
};

TEST_F(UrlContentCacheTest, AKeptCopyIsReadInsteadOfTheNetworkUntilRemoved) {
  ASSERT_TRUE(server_.Running());
  const std::string url = server_.Url("/pic");
  auto first = Load(url);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->error, "");
  EXPECT_FALSE(first->fromCache);
  EXPECT_EQ(std::string(first->bytes.begin(), first->bytes.end()), "fresh");
  EXPECT_FALSE(std::filesystem::exists(UrlContentCache::CacheFile(Dir(), url))) << "loading writes nothing";

  const std::string kept = "kept copy";
  ASSERT_TRUE(UrlContentCache::Save(
      Dir(), url, std::span(reinterpret_cast<const std::uint8_t*>(kept.data()), kept.size())));
  const std::string other = "other";
  // True here means only that a copy exists; the next load shows that it still holds the first
  // bytes.
  EXPECT_TRUE(UrlContentCache::Save(
      Dir(), url, std::span(reinterpret_cast<const std::uint8_t*>(other.data()), other.size())));
  auto second = Load(url);
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->fromCache);
  EXPECT_EQ(std::string(second->bytes.begin(), second->bytes.end()), kept)
      << "an existing copy is not rewritten";
  // Still 1, so the second load did not reach the server; after Remove the third one raises it to
  // 2.
  EXPECT_EQ(server_.pictureRequests.load(), 1);

  EXPECT_TRUE(UrlContentCache::Remove(Dir(), url));
  EXPECT_TRUE(UrlContentCache::Remove(Dir(), url)) << "nothing to remove is no failure";
  auto third = Load(url);
  ASSERT_TRUE(third);
  EXPECT_FALSE(third->fromCache);
  EXPECT_EQ(server_.pictureRequests.load(), 2);
}

// The "%20" in the folder name must reach the disk as these three characters. Unescaped in the
// file URL, it could be read as a blank and miss the copy. The URL names a port where no server of
// this test listens, so the bytes can only come from the file.
TEST_F(UrlContentCacheTest, AFolderWithBlanksAndPercentStillReadsItsCopy) {
  const std::string dir = (folder_.Path() / "a b%20c" / "9").string();
  const std::string url = "http://127.0.0.1:1/never-asked";
  const std::string kept = "copy";
  ASSERT_TRUE(UrlContentCache::Save(
      dir, url, std::span(reinterpret_cast<const std::uint8_t*>(kept.data()), kept.size())));
  std::optional<UrlContentCache::Answer> got;
  // Calls LoadAsync directly because the fixture's Load is bound to Dir().
  UrlContentCache::LoadAsync(dir, url, {}, [&](const UrlContentCache::Answer& answer) { got = answer; });
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!got && std::chrono::steady_clock::now() < deadline) {
    pump_.Wait(2ms);
    runtime_.Step(0.01f);
  }
  ASSERT_TRUE(got);
  EXPECT_EQ(got->error, "");
  EXPECT_EQ(std::string(got->bytes.begin(), got->bytes.end()), kept);
}

TEST_F(UrlContentCacheTest, AnAnswerOverTheCapGivesAnErrorAndNoBytes) {
  // The load may end early by an abort or at the final size check; the test accepts either, as
  // long as there is an error and no bytes.
  auto answer = Load(server_.Url("/big"), {.maxBytes = 1024, .timeOutSeconds = 0});
  ASSERT_TRUE(answer);
  EXPECT_NE(answer->error, "");
  EXPECT_TRUE(answer->bytes.empty());
  auto underCap = Load(server_.Url("/big"), {.maxBytes = 1 << 20, .timeOutSeconds = 0});
  ASSERT_TRUE(underCap);
  EXPECT_EQ(underCap->error, "");
  EXPECT_EQ(underCap->bytes.size(), 64u << 10);
}

}  // namespace
}  // namespace TavPlugin::Res
