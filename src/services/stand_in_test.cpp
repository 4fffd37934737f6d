// The game-service stand-in, driven through its fixture as the service tests drive it.

#include "services/testing/stand_in.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <boost/asio.hpp>
#include <boost/beast.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>

#include "foundation/compression/raw_deflate.h"

namespace GameClient::Services::Testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using namespace TavPlugin::Data::Json;
using TavPlugin::Compression::RawDeflate;

// A failed exchange has the same shape as an answer, so a test can expect it with the same
// comparison.
struct Answer {
  // 0: no answer (connection refused, closed or cut short).
  int status = 0;
  std::string body;
};

std::string RawDeflated(std::string_view text) {
  auto bytes = RawDeflate::Deflate(TavPlugin::Security::AsBytes(text));
  return std::string(bytes.begin(), bytes.end());
}

std::string ZlibWrapped(std::string_view text) {
  // compressBound gives the largest size the output can need. compress then overwrites size with
  // the bytes it wrote, and the resize below drops the unused tail.
  uLongf size = compressBound(text.size());
  std::string out(size, '\0');
  compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
           text.size());
  out.resize(size);
  return out;
}

// Makes one blocking request on a connection of its own. The deflate flag sets just the
// Content-Encoding header: the body is sent as given, so the caller compresses it first, or on
// purpose does not. A refused connection or a response that ends early throws inside the try block
// and comes back as status 0.
Answer Send(std::uint16_t port, http::verb method, const std::string& path, const std::string& body = {},
            bool deflate = false) {
  try {
    asio::io_context context;
    beast::tcp_stream stream(context);
    stream.expires_after(std::chrono::seconds(30));
    stream.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    http::request<http::string_body> request{method, path, 11};
    request.set(http::field::host, "127.0.0.1");
    request.set(http::field::content_type, "application/json");
    if (deflate) request.set(http::field::content_encoding, "deflate");
    request.body() = body;
    // Sets Content-Length from the body, so it has to follow the assignment of the body.
    request.prepare_payload();
    http::write(stream, request);
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(stream, buffer, response);
    return {static_cast<int>(response.result_int()), response.body()};
  } catch (const std::exception&) {
    return {};
  }
}

// Records differ in their time, which counts up from firstTime: ("s1", 100, 3) gives 100, 101 and
// 102. A test makes a duplicate by sending the same sid and time again.
std::string UploadBody(const std::string& sid, int firstTime, int count) {
  auto logs = MakeToken<JArray>();
  for (int i = 0; i < count; ++i) {
    auto record = MakeToken<JObject>();
    record->Set("type", "open");
    record->Set("sid", sid);
    record->Set("time", firstTime + i);
    logs->Add(record);
  }
  auto p = MakeToken<JObject>();
  p->Set("logs", logs);
  p->Set("time", firstTime);
  auto body = MakeToken<JObject>();
  body->Set("P", p);
  return body->ToString();
}

Answer Upload(const StandIn& server, const std::string& sid, int firstTime, int count) {
  return Send(server.Port(), http::verb::post, "/api/report/upload",
              RawDeflated(UploadBody(sid, firstTime, count)), true);
}

TEST(GameServiceStandIn, StopsRefusesAndComesBackOnTheSamePort) {
  StandIn server;
  ASSERT_TRUE(server.Start()) << server.Problem();
  // Kept from before the stop, to compare with the port after the restart.
  std::uint16_t port = server.Port();
  EXPECT_NE(port, 0);
  EXPECT_EQ(server.Url("/api/x"), "http://127.0.0.1:" + std::to_string(port) + "/api/x");
  EXPECT_EQ(Upload(server, "a", 1, 1).status, 200);

  server.Stop();
  EXPECT_FALSE(server.Running());
  EXPECT_EQ(Upload(server, "a", 2, 1).status, 0) << "a stopped stand-in still answers";

  ASSERT_TRUE(server.Restart()) << server.Problem();
  EXPECT_EQ(server.Port(), port);
  EXPECT_EQ(Upload(server, "a", 3, 1).status, 200);
  // A new process: what the old one counted is gone.
  EXPECT_EQ(server.State()->Item("records")->OptInt(), 1);
}

TEST(GameServiceStandIn, InflatesRawUploadsLogsTheirHeadersAndCountsDuplicates) {
  StandIn server;
  ASSERT_TRUE(server.Start()) << server.Problem();
  ASSERT_EQ(Upload(server, "s1", 100, 3).status, 200);
  Answer again = Upload(server, "s1", 101, 2);  // 101 and 102 were stored already
  ASSERT_EQ(again.status, 200);
  EXPECT_TRUE(JObject::OptParse(again.body)->Item("P")->IsObject()) << again.body;

  auto state = server.State();
  EXPECT_EQ(state->Item("uploads")->OptInt(), 2);
  // The count of records includes repeats: 3 + 2 = 5. The 2 repeats are counted again in
  // duplicates.
  EXPECT_EQ(state->Item("records")->OptInt(), 5);
  EXPECT_EQ(state->Item("duplicates")->OptInt(), 2);
  // One number per upload, in order of arrival: how many records it carried.
  EXPECT_EQ(state->Item("batches")->ToString(), "[3,2]");

  auto log = server.Log();
  // State was asked before this, yet the log has just the two uploads: control requests do not
  // appear in it.
  ASSERT_EQ(log->Count(), 2);
  auto first = (*log)[0];
  EXPECT_EQ(first->Item("path")->OptString(), "/api/report/upload");
  EXPECT_EQ(first->Item("contentType")->OptString(), "application/json");
  EXPECT_EQ(first->Item("contentEncoding")->OptString(), "deflate");
  // prepare_payload gives a string body a Content-Length, so the upload is not sent chunked.
  EXPECT_EQ(first->Item("transferEncoding")->OptString(), "");
  EXPECT_EQ(first->Item("body")->OptString(), UploadBody("s1", 100, 3));
}

// Both bodies go out with the deflate header, so the refusal comes from the bytes and not from the
// label.
TEST(GameServiceStandIn, AnswersFourHundredToABodyThatDoesNotRawInflate) {
  StandIn server;
  ASSERT_TRUE(server.Start()) << server.Problem();
  const std::string text = UploadBody("z", 1, 1);
  struct Case {
    const char* name;
    std::string body;
  };
  // A zlib stream starts with a two-byte header, which a raw inflater takes for block data and
  // rejects.
  const Case cases[] = {{"zlib stream", ZlibWrapped(text)}, {"plain text", text}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Send(server.Port(), http::verb::post, "/api/report/upload", c.body, true).status, 400);
  }
  // A refused body stores no record, but both requests are still logged, with the reason in
  // bodyError.
  EXPECT_EQ(server.State()->Item("records")->OptInt(), 0);
  auto log = server.Log();
  ASSERT_EQ(log->Count(), 2);
  EXPECT_FALSE((*log)[0]->Item("bodyError")->OptString().empty());
}

// Each upload takes the next entry of the queue. Seven entries serve eight uploads, so the eighth
// gets the seventh entry again.
TEST(GameServiceStandIn, PlaysTheScriptedQueueAndRepeatsItsLastEntry) {
  StandIn server;
  ASSERT_TRUE(server.Start()) << server.Problem();
  ASSERT_TRUE(server.Script(R"({"Report.Upload": [
      {"status": 500}, {"error": "busy"}, {"raw": "<html>proxy</html>"}, {"drop": true},
      {"storeThenDrop": true}, {"reply": {"hbTime": 60}}, {"delayMs": 1}]})"));
  struct Step {
    const char* name;
    int status;
    const char* body;  // nullptr: any
    int recordsAfter;
  };
  // recordsAfter is a running total. The first four entries store nothing. storeThenDrop stores
  // its record although the client sees status 0, which makes 1, and the last three uploads add
  // one each, up to 4.
  const Step steps[] = {
      {"status 500", 500, nullptr, 0},
      {"an E answer", 200, R"({"E":"busy"})", 0},
      {"an HTML page", 200, "<html>proxy</html>", 0},
      {"dropped before the route", 0, nullptr, 0},
      {"stored, answer lost", 0, nullptr, 1},
      {"scripted reply", 200, R"({"P":{"hbTime":60}})", 2},
      {"the last entry repeats", 200, R"({"P":{}})", 3},
      {"and again", 200, R"({"P":{}})", 4},
  };
  int time = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    Answer answer = Upload(server, "q", ++time, 1);
    EXPECT_EQ(answer.status, step.status);
    // The null rows are the 500, whose text is left open, and the two dropped connections, which
    // have no body to compare.
    if (step.body) {
      EXPECT_EQ(answer.body, step.body);
    }
    EXPECT_EQ(server.State()->Item("records")->OptInt(), step.recordsAfter);
  }
  // Other paths keep their own (empty) queue.
  EXPECT_EQ(
      Send(server.Port(), http::verb::post, "/api/report/alive", RawDeflated("{\"P\":{}}"), true).status,
      200);
  EXPECT_FALSE(server.Script(R"({"Report.Upload": 5})")) << "a malformed script was taken";
}

TEST(GameServiceStandIn, HoldsAHangingRequestUntilReleased) {
  StandIn server;
  ASSERT_TRUE(server.Start()) << server.Problem();
  // The first upload hangs; the next one takes the empty entry, which answers normally.
  ASSERT_TRUE(server.Script(R"({"Report.Upload": [{"hang": true}, {}]})"));
  // Made here: JSON tokens made on a short-lived thread would keep that thread's token memory.
  const std::string body = RawDeflated(UploadBody("h", 1, 1));
  // Send blocks until its answer comes, so the request to be held needs its own thread while this
  // one polls, uploads and releases.
  auto held = std::async(std::launch::async, [&] {
    return Send(server.Port(), http::verb::post, "/api/report/upload", body, true);
  });
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (server.State()->Item("held")->OptInt() != 1 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_EQ(server.State()->Item("held")->OptInt(), 1);
  // Held requests do not stop the others.
  EXPECT_EQ(Upload(server, "h", 2, 1).status, 200);
  // A wait of zero seconds just asks whether the result is there. A timeout means the first
  // request is still held after the second was answered.
  EXPECT_EQ(held.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  ASSERT_TRUE(server.Release());
  EXPECT_EQ(held.get().status, 200);
  EXPECT_EQ(server.State()->Item("records")->OptInt(), 2);
}

// Gives each test a folder to serve with one ten-byte file in it, and a file beside that folder
// which requests must not reach.
class StandInFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep the folders of parallel runs apart.
    root_ = std::filesystem::temp_directory_path() /
            ("stand_in_files_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "patches");
    std::ofstream(root_ / "patches" / "a.bundle", std::ios::binary) << "0123456789";
    std::ofstream(root_.parent_path() / "outside_the_root", std::ios::binary) << "secret";
  }
  void TearDown() override {
    std::filesystem::remove_all(root_);
    std::filesystem::remove(root_.parent_path() / "outside_the_root");
  }
  std::filesystem::path root_;
};

TEST_F(StandInFiles, ServesFilesUnderTheRootDamagedAsScripted) {
  StandIn server(StandIn::Options{.program = {}, .script = {}, .root = root_});
  ASSERT_TRUE(server.Start()) << server.Problem();
  ASSERT_TRUE(
      server.Script(R"({"/patches/a.bundle": [{}, {"wrongDigest": true}, {"truncated": true}, {}]})"));
  struct Step {
    const char* name;
    int status;
    const char* body;
  };
  // One row per script entry, in order. The changed byte leaves the length at ten, so that answer
  // arrives with 200 and its content alone gives it away. Reading the short answer fails, which
  // Send reports as 0.
  const Step steps[] = {
      {"whole", 200, "0123456789"},
      {"one byte changed", 200, "012345678c"},
      {"cut short", 0, ""},
      {"whole again", 200, "0123456789"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    Answer answer = Send(server.Port(), http::verb::get, "/patches/a.bundle");
    EXPECT_EQ(answer.status, step.status);
    if (step.status != 0) {
      EXPECT_EQ(answer.body, step.body);
    }
  }
  // A missing file, two paths that climb out of the root, and the root folder itself. SetUp
  // created outside_the_root, so its 404 is a refusal and not a file that happens to be absent.
  for (const char* path :
       {"/patches/missing", "/../outside_the_root", "/patches/../../outside_the_root", "/"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Send(server.Port(), http::verb::get, path).status, 404);
  }
}

}  // namespace
}  // namespace GameClient::Services::Testing
