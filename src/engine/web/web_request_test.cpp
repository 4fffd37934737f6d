#include "engine/web/web_request.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/log.h"
#include "engine/platform/platform_file.h"
#include "engine/testing/local_http_server.h"
#include "engine/testing/raw_file.h"
#include "engine/testing/temporary_folder.h"
#include "engine/web/web_request_pump.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Long enough never to be reached by a passing test, short enough that a failing one ends.
constexpr auto kBound = 10s;
constexpr std::size_t kStallSize = 1 << 20;
constexpr std::size_t kStallFirstPart = 64 << 10;

using Bytes = std::vector<std::uint8_t>;

Bytes Pattern(std::size_t size) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<std::uint8_t>((i * 31 + i / 256) & 0xFF);
  return bytes;
}

Bytes ToBytes(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// Throws when there is no file, so a test that expects one fails even where it expects it empty.
std::string ReadFile(const fs::path& path) {
  std::string content(fs::file_size(path), '\0');
  std::ifstream(path, std::ios::binary).read(content.data(), static_cast<std::streamsize>(content.size()));
  return content;
}

// The unfinished downloads beside `path`: temporary files of the reserved form.
int PartsBeside(const fs::path& path) {
  int parts = 0;
  for (const auto& entry : fs::directory_iterator(path.parent_path()))
    parts += IsReservedTempName(entry.path().filename().string()) ? 1 : 0;
  return parts;
}

// A zlib stream holding the data in one stored (uncompressed) block: what a server that honours
// "Content-Encoding: deflate" inflates back to the data, checksum included, so one changed byte
// on the way shows.
Bytes ZlibStored(const Bytes& data) {
  auto length = static_cast<std::uint16_t>(data.size());
  auto inverse = static_cast<std::uint16_t>(~length);
  Bytes out;
  out.reserve(data.size() + 11);
  for (std::uint8_t byte : {0x78, 0x01, 0x01})
    out.push_back(byte);
  for (std::uint16_t word : {length, inverse}) {
    out.push_back(static_cast<std::uint8_t>(word & 0xFF));
    out.push_back(static_cast<std::uint8_t>(word >> 8));
  }
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (std::uint8_t byte : data) {
    out.push_back(byte);
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  std::uint32_t adler = (b << 16) | a;
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(adler >> shift));
  return out;
}

// The HTTP server of these tests. "/slow" and the second part of "/stall" wait until Release
// (the destructor releases them), so a test decides when, if ever, they answer.
class LocalServer : public Testing::LocalHttpServer {
 public:
  LocalServer() : LocalHttpServer(AddRoutes) {}

 private:
  static void AddRoutes(httplib::Server& server, LocalHttpServer& gate) {
    server.Get("/text", [](const httplib::Request&, httplib::Response& response) {
      response.headers.emplace("X-Multi", "a");
      response.headers.emplace("X-Multi", "b");
      response.set_content("hello world", "text/plain");
    });
    server.Get("/redirect",
               [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/text"); });
    server.Get("/loop",
               [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/loop"); });
    server.Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
      response.set_redirect("file:///etc/hostname");
    });
    server.Get("/fail", [](const httplib::Request&, httplib::Response& response) {
      response.status = 500;
      response.set_content(R"({"E":"boom"})", "application/json");
    });
    server.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
      std::string echo;
      for (const auto& [name, value] : request.params)
        echo += name + "=" + value + "\n";
      response.set_header("X-Got-Content-Type", request.get_header_value("Content-Type"));
      response.set_content(echo, "text/plain");
    });
    auto echo = [](const httplib::Request& request, httplib::Response& response) {
      for (const char* name : {"Content-Type", "Content-Encoding", "Transfer-Encoding", "X-Token"}) {
        response.set_header(std::string("X-Got-") + name, request.get_header_value(name));
      }
      response.set_header("X-Got-Method", request.method);
      response.set_content(request.body, "application/octet-stream");
    };
    server.Post("/echo", echo);
    server.Put("/echo", echo);
    server.Get("/slow", [&gate](const httplib::Request&, httplib::Response& response) {
      gate.WaitForRelease();
      response.set_content("late", "text/plain");
    });
    server.Get("/stall", [&gate](const httplib::Request&, httplib::Response& response) {
      response.set_content_provider(kStallSize, "application/octet-stream",
                                    [&gate](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      Bytes bytes = Pattern(kStallSize);
                                      auto* data = reinterpret_cast<const char*>(bytes.data());
                                      if (offset == 0) return sink.write(data, kStallFirstPart);
                                      if (!gate.WaitForRelease()) return false;
                                      return sink.write(data + offset, kStallSize - offset);
                                    });
    });
  }
};

class WebRequestTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server_.Running()); }

  // Sends the request on the test's pump, counting its completion callbacks.
  void Send(WebRequest& request) {
    request.OnComplete([this](WebRequest&) { ++completions_; });
    request.Send(pump_);
  }

  bool PumpUntil(const std::function<bool()>& condition) {
    auto deadline = std::chrono::steady_clock::now() + kBound;
    while (std::chrono::steady_clock::now() < deadline) {
      pump_.Pump();
      if (condition()) return true;
      pump_.Wait(5ms);
    }
    return false;
  }

  // Pumps a little longer, for what must not happen.
  void PumpFor(std::chrono::milliseconds time) {
    auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
      pump_.Pump();
      pump_.Wait(5ms);
    }
  }

  // Declared before the pump, so that the pump closes its connections before the server stops.
  LocalServer server_;
  WebRequestPump pump_;
  Testing::TemporaryFolder folder_{"web-request"};  // a folder of its own for each test's files
  int completions_ = 0;
};

TEST_F(WebRequestTest, GetReadsBodyStatusAndHeaders) {
  for (const char* path : {"/text", "/redirect"}) {
    SCOPED_TRACE(path);
    completions_ = 0;
    auto request = WebRequest::Get(server_.Url(path));
    EXPECT_EQ(request->Progress(), 0.0f);
    Send(*request);
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(completions_, 0);  // never inside Send
    ASSERT_TRUE(pump_.PumpUntilDone(*request, kBound));

    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    EXPECT_EQ(request->Error(), "");
    EXPECT_FALSE(request->IsNetworkError());
    EXPECT_FALSE(request->IsHttpError());
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), "hello world");
    EXPECT_EQ(request->Bytes(), ToBytes("hello world"));
    EXPECT_EQ(request->Progress(), 1.0f);
    EXPECT_EQ(request->GetResponseHeader("content-TYPE"), "text/plain");
    EXPECT_EQ(request->GetResponseHeader("X-Multi"), "a, b");
    EXPECT_EQ(request->GetResponseHeader("Location"), std::nullopt);  // the redirect's headers are gone
    EXPECT_EQ(completions_, 1);
    PumpFor(30ms);
    EXPECT_EQ(completions_, 1);
  }
}

TEST_F(WebRequestTest, FormPostArrivesDecoded) {
  WebForm form;
  form.AddField("username", "bob smith");
  form.AddField("pwd", "p&ss=w+rd%");
  form.AddField("name", "\xE4\xB8\xAD\xE6\x96\x87");
  form.AddField("count", 42);
  auto request = WebRequest::Post(server_.Url("/form"), form);
  Send(*request);
  ASSERT_TRUE(pump_.PumpUntilDone(*request, kBound));

  EXPECT_EQ(request->Error(), "");
  EXPECT_EQ(request->Text(), "count=42\nname=\xE4\xB8\xAD\xE6\x96\x87\npwd=p&ss=w+rd%\nusername=bob smith\n");
  EXPECT_EQ(request->GetResponseHeader("X-Got-Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(WebRequestTest, RawBodyAndHeadersArriveExactly) {
  const Bytes data = {0x00, 0x7B, 0x00, 0x00, 0xFF, 0x0D, 0x0A, 0x00, 0x80};
  const Bytes large = Pattern(300 << 10);
  struct Case {
    const char* method;
    const char* contentEncoding;  // nullptr: none
    Bytes body;
    Bytes echoed;
  };
  const Case cases[] = {
      {"POST", nullptr, data, data},
      {"PUT", nullptr, data, data},
      // The server inflates a deflate body: getting the data back proves every byte arrived.
      {"POST", "deflate", ZlibStored(data), data},
      {"POST", nullptr, large, large},
  };
  for (const auto& [method, contentEncoding, body, echoed] : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", method, contentEncoding ? contentEncoding : "-", body.size()));
    auto request = WebRequest::Create(method, server_.Url("/echo"));
    request->SetBody(body);
    request->SetRequestHeader("Content-Type", "application/json");
    request->SetRequestHeader("X-Token", "t0k3n");
    if (contentEncoding) request->SetRequestHeader("Content-Encoding", contentEncoding);
    Send(*request);
    ASSERT_TRUE(pump_.PumpUntilDone(*request, kBound));

    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Bytes(), echoed);
    EXPECT_EQ(request->GetResponseHeader("X-Got-Method"), method);
    EXPECT_EQ(request->GetResponseHeader("X-Got-Content-Type"), "application/json");
    EXPECT_EQ(request->GetResponseHeader("X-Got-Content-Encoding"), contentEncoding ? contentEncoding : "");
    EXPECT_EQ(request->GetResponseHeader("X-Got-Transfer-Encoding"), "");  // a plain length, never chunked
    EXPECT_EQ(request->GetResponseHeader("X-Got-X-Token"), "t0k3n");
  }
}

TEST_F(WebRequestTest, HeadersThatCouldInjectLinesAreRefused) {
  LogCapture log;
  auto request = WebRequest::Create("POST", server_.Url("/echo"));
  request->SetRequestHeader("X-Token", "a\r\nX-Evil: 1");
  request->SetRequestHeader("X-Evil: 1\r\nX-Token", "b");
  Send(*request);
  ASSERT_TRUE(pump_.PumpUntilDone(*request, kBound));
  EXPECT_EQ(request->GetResponseHeader("X-Got-X-Token"), "");
  EXPECT_TRUE(log.Contains("Invalid header \"X-Token\""));
  EXPECT_FALSE(log.Contains("X-Evil"));
}

TEST_F(WebRequestTest, ErrorStatusIsAnHttpErrorWithReadableBody) {
  struct Case {
    const char* path;
    long code;
    const char* error;
    const char* body;
  };
  const Case cases[] = {
      {"/missing", 404, "HTTP/1.1 404 Not Found", ""},
      {"/fail", 500, "HTTP/1.1 500 Internal Server Error", R"({"E":"boom"})"},
  };
  for (const auto& [path, code, error, body] : cases) {
    SCOPED_TRACE(path);
    completions_ = 0;
    auto request = WebRequest::Get(server_.Url(path));
    Send(*request);
    ASSERT_TRUE(pump_.PumpUntilDone(*request, kBound));
    EXPECT_EQ(request->Result(), WebRequestResult::ProtocolError);
    EXPECT_TRUE(request->IsHttpError());
    EXPECT_FALSE(request->IsNetworkError());
    EXPECT_EQ(request->ResponseCode(), code);
    EXPECT_EQ(request->Error(), error);
    EXPECT_EQ(request->Text(), body);
    EXPECT_EQ(completions_, 1);
  }
}

TEST_F(WebRequestTest, TransportFailuresAreNetworkErrors) {
  const std::string cases[] = {
      "",
      "not a url",
      "ftp://127.0.0.1:1/x",
      server_.Url("/loop"),
      server_.Url("/to-file"),  // a server must not make us read local files
      "file://" + (folder_.Path() / "missing").string(),
  };
  for (const auto& url : cases) {
    SCOPED_TRACE(url);
    completions_ = 0;
    auto request = WebRequest::Get(url);
    Send(*request);
    ASSERT_TRUE(pump_.PumpUntilDone(*request, kBound));
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_NE(request->Error(), "");
    EXPECT_EQ(request->Text(), "");
    EXPECT_EQ(completions_, 1);
  }
}

TEST_F(WebRequestTest, FileUrlReadsTheFile) {
  std::string content("\xEF\xBB\xBF{\"a\":\"\0\"}", 12);
  Testing::WriteRawFile(folder_.Path() / "language.txt", content);
  auto request = WebRequest::Get("file://" + (folder_.Path() / "language.txt").string());
  Send(*request);
  ASSERT_TRUE(pump_.PumpUntilDone(*request, kBound));
  EXPECT_EQ(request->Error(), "");
  EXPECT_EQ(request->Bytes(), ToBytes(content));
  EXPECT_EQ(request->Text(), content.substr(3));  // without the byte-order mark
}

TEST_F(WebRequestTest, TimeOutIsANetworkError) {
  auto request = WebRequest::Get(server_.Url("/slow"));
  request->SetTimeout(0.3);
  Send(*request);
  ASSERT_TRUE(pump_.PumpUntilDone(*request, kBound));
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
  EXPECT_EQ(request->ResponseCode(), 0);
  EXPECT_EQ(completions_, 1);
}

// The stall limit ends a transfer that stopped delivering, whether no byte ever came (no
// answer) or the body stopped halfway; a total time-out would also cut a slow but steady one.
TEST_F(WebRequestTest, StallTimeOutEndsTransfersThatStopDelivering) {
  for (const char* path : {"/slow", "/stall"}) {
    SCOPED_TRACE(path);
    auto request = WebRequest::Get(server_.Url(path));
    request->SetStallTimeout(1);
    Send(*request);
    ASSERT_TRUE(pump_.PumpUntilDone(*request, kBound));
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_NE(request->Error().find("too slow"), std::string::npos) << request->Error();
  }
  EXPECT_EQ(completions_, 2);
}

TEST_F(WebRequestTest, DownloadFileAppearsOnlyWhenComplete) {
  fs::path path = folder_.Path() / "Update" / "patch.bin";
  auto request = WebRequest::Get(server_.Url("/stall"));
  request->SetDownloadFile(path);
  Send(*request);

  ASSERT_TRUE(PumpUntil([&] { return request->DownloadedBytes() >= kStallFirstPart; }));
  EXPECT_FALSE(request->IsDone());
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(PartsBeside(path), 1);
  EXPECT_GT(request->Progress(), 0.0f);
  EXPECT_LT(request->Progress(), 1.0f);

  server_.Release();
  ASSERT_TRUE(pump_.PumpUntilDone(*request, kBound));
  EXPECT_EQ(request->Error(), "");
  EXPECT_EQ(request->Progress(), 1.0f);
  EXPECT_EQ(request->DownloadedBytes(), kStallSize);
  EXPECT_TRUE(request->Bytes().empty());
  EXPECT_EQ(PartsBeside(path), 0);
  Bytes expected = Pattern(kStallSize);
  EXPECT_EQ(ReadFile(path), std::string(expected.begin(), expected.end()));
  EXPECT_EQ(completions_, 1);
}

TEST_F(WebRequestTest, FailedDownloadLeavesTheFileAsItWas) {
  struct Case {
    const char* path;
    const char* oldContent;  // nullptr: no file before
  };
  const Case cases[] = {{"/missing", nullptr}, {"/missing", "old"}, {"/fail", "old"}, {"/loop", "old"}};
  for (const auto& [urlPath, oldContent] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", urlPath, oldContent ? oldContent : "-"));
    fs::path path = folder_.Path() / "patch.bin";
    fs::remove(path);
    if (oldContent) Testing::WriteRawFile(path, oldContent);
    auto request = WebRequest::Get(server_.Url(urlPath));
    request->SetDownloadFile(path);
    Send(*request);
    ASSERT_TRUE(pump_.PumpUntilDone(*request, kBound));
    EXPECT_NE(request->Error(), "");
    EXPECT_EQ(PartsBeside(path), 0);
    EXPECT_EQ(fs::exists(path), oldContent != nullptr);
    if (oldContent) {
      EXPECT_EQ(ReadFile(path), oldContent);
    }
  }
}

TEST_F(WebRequestTest, SuccessfulDownloadReplacesTheFile) {
  fs::path path = folder_.Path() / "patch.bin";
  Testing::WriteRawFile(path, "old content that is longer than the new");
  auto request = WebRequest::Get(server_.Url("/text"));
  request->SetDownloadFile(path);
  Send(*request);
  ASSERT_TRUE(pump_.PumpUntilDone(*request, kBound));
  EXPECT_EQ(request->Error(), "");
  EXPECT_EQ(ReadFile(path), "hello world");
}

TEST_F(WebRequestTest, AbortEndsTheTransferAtOnceWithoutCallback) {
  for (bool toFile : {false, true}) {
    SCOPED_TRACE(toFile ? "file" : "memory");
    completions_ = 0;
    fs::path path = folder_.Path() / "aborted.bin";
    auto request = WebRequest::Get(server_.Url("/stall"));
    if (toFile) request->SetDownloadFile(path);
    Send(*request);
    ASSERT_TRUE(PumpUntil([&] { return request->DownloadedBytes() > 0; }));

    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_EQ(request->Error(), "Request aborted");
    EXPECT_EQ(request->Progress(), 1.0f);
    EXPECT_EQ(pump_.PendingCount(), 0u);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(PartsBeside(path), 0);
    PumpFor(50ms);
    EXPECT_EQ(completions_, 0);
  }
}

TEST_F(WebRequestTest, DestroyingARunningRequestCancelsIt) {
  fs::path path = folder_.Path() / "dropped.bin";
  auto dropped = WebRequest::Get(server_.Url("/stall"));
  dropped->SetDownloadFile(path);
  Send(*dropped);
  ASSERT_TRUE(PumpUntil([&] { return dropped->DownloadedBytes() > 0; }));
  dropped.reset();
  EXPECT_EQ(PartsBeside(path), 0);
  EXPECT_EQ(pump_.PendingCount(), 0u);

  auto next = WebRequest::Get(server_.Url("/text"));
  Send(*next);
  ASSERT_TRUE(pump_.PumpUntilDone(*next, kBound));
  EXPECT_EQ(next->Text(), "hello world");
  EXPECT_EQ(completions_, 1);
}

TEST_F(WebRequestTest, CallbackMayDestroyRequestsAndSendNewOnes) {
  std::vector<std::unique_ptr<WebRequest>> requests;
  std::unique_ptr<WebRequest> chained;
  int calls = 0;
  for (int i = 0; i < 2; ++i) {
    requests.push_back(WebRequest::Get(server_.Url("/text")));
    requests.back()->OnComplete([&](WebRequest&) {
      ++calls;
      requests.clear();  // itself and the other, which may be done as well
      chained = WebRequest::Get(server_.Url("/redirect"));
      chained->OnComplete([&](WebRequest& done) { calls += done.Text() == "hello world" ? 10 : 100; });
      chained->Send(pump_);
    });
    requests.back()->Send(pump_);
  }
  ASSERT_TRUE(PumpUntil([&] { return chained && chained->IsDone(); }));
  PumpFor(30ms);
  EXPECT_EQ(calls, 11);
  EXPECT_EQ(pump_.PendingCount(), 0u);
}

TEST_F(WebRequestTest, ThrowingCallbackIsLoggedWithoutQueryValues) {
  LogCapture log;
  auto failing = WebRequest::Get(server_.Url("/missing?pwd=hunter2"));
  failing->Send(pump_);
  auto throwing = WebRequest::Get(server_.Url("/text?token=hunter2"));
  throwing->OnComplete([](WebRequest&) { throw std::runtime_error("bad reply"); });
  throwing->Send(pump_);
  ASSERT_TRUE(PumpUntil([&] { return failing->IsDone() && throwing->IsDone(); }));

  EXPECT_TRUE(log.Contains("/text?token=* threw: bad reply"));
  EXPECT_TRUE(log.Contains("/missing?pwd=* failed: HTTP/1.1 404 Not Found"));
  EXPECT_FALSE(log.Contains("hunter2"));
}

TEST_F(WebRequestTest, PumpShutDownEndsPendingRequestsOnce) {
  auto pump = std::make_unique<WebRequestPump>();
  auto request = WebRequest::Get(server_.Url("/slow"));
  int calls = 0;
  request->OnComplete([&](WebRequest& done) {
    ++calls;
    EXPECT_TRUE(done.IsNetworkError());
  });
  request->Send(*pump);
  for (int i = 0; i < 5; ++i) {
    pump->Pump();
    pump->Wait(5ms);
  }
  pump.reset();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(request->IsDone());
  EXPECT_NE(request->Error().find("shut down"), std::string::npos) << request->Error();
  request.reset();  // after its pump: must not reach back into it
}

TEST_F(WebRequestTest, SecondSendAndLateSetUpAreIgnored) {
  LogCapture log;
  auto request = WebRequest::Get(server_.Url("/text"));
  Send(*request);
  request->SetTimeout(0.001);
  request->SetRequestHeader("X-Late", "1");
  request->Send(pump_);
  ASSERT_TRUE(pump_.PumpUntilDone(*request, kBound));
  EXPECT_EQ(request->Error(), "");
  EXPECT_EQ(completions_, 1);
  EXPECT_TRUE(log.Contains("already sent or aborted; Send ignored"));
  EXPECT_TRUE(log.Contains("Time-out set after Send ignored"));
}

TEST(WebRequestDefaultPump, RunsRequestsSentWithoutAPump) {
  LocalServer server;
  ASSERT_TRUE(server.Running());
  auto request = WebRequest::Get(server.Url("/text"));
  // The process-wide pump outlives this server: no kept-alive connection may hold up its stop.
  request->SetRequestHeader("Connection", "close");
  request->Send();
  ASSERT_TRUE(WebRequestPump::Default().PumpUntilDone(*request, kBound));
  EXPECT_EQ(request->Text(), "hello world");
}

}  // namespace
}  // namespace Engine
