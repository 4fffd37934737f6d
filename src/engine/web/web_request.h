#pragma once
// One HTTP(S) request: built, sent once, then watched by its state queries or told through its
// completion callback. Transfers run on a WebRequestPump, which the frame loop drives once per
// frame on the main thread; nothing here starts a thread, and a request is used from the main
// thread only.
//
//   auto request = WebRequest::Get("https://example.com/api/info");
//   request->OnComplete([](WebRequest& done) { if (done.Error().empty()) Use(done.Text()); });
//   request->Send();
//
// The caller owns the request. Destroying it cancels a running transfer and takes it off its pump
// at once; no callback follows. Certificate and host name checks stay on, redirects are followed
// (at most 10, to http and https only), and only http, https and file URLs are accepted.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/web/web_form.h"

namespace Engine {

class WebRequestPump;

// How a request ended. A request is InProgress from construction until it is done.
enum class WebRequestResult {
  InProgress,
  Success,
  // No answer: a transport failure, a time-out, an abort, a pump shut down with it pending.
  ConnectionError,
  // The server answered with a status of 400 or above; its body is still kept.
  ProtocolError,
  // The answer arrived but could not be stored (the download file could not be written or moved).
  DataProcessingError,
};

// Orders header names without regard to ASCII case, as HTTP compares them.
struct HeaderNameLess {
  using is_transparent = void;
  bool operator()(std::string_view left, std::string_view right) const;
};

using WebHeaders = std::map<std::string, std::string, HeaderNameLess>;

class WebRequest {
 public:
  using CompletionCallback = std::function<void(WebRequest&)>;

  // --- Creation (nothing is sent before Send) ---
  static std::unique_ptr<WebRequest> Get(std::string url);
  // The form's encoded fields as the body, with its Content-Type.
  static std::unique_ptr<WebRequest> Post(std::string url, const WebForm& form);
  // The bytes exactly as given (zeros included), with the given Content-Type.
  static std::unique_ptr<WebRequest> Post(std::string url, std::vector<std::uint8_t> body,
                                          std::string contentType);
  // Any method ("PUT", "DELETE", "HEAD", ...); a body is added with SetBody.
  static std::unique_ptr<WebRequest> Create(std::string method, std::string url);

  WebRequest(std::string method, std::string url);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // --- Set-up: before Send; a call after Send is logged and ignored ---
  // Replaces an earlier value of the same name. A name or value holding a line break (or a name
  // with ':') is logged and ignored, so no caller can smuggle in a header of its own.
  void SetRequestHeader(std::string name, std::string value);
  void SetBody(std::vector<std::uint8_t> body);
  // The answer goes to this file instead of memory: it is written to path + ".part" and moved to
  // the path only when the request succeeds, so the path holds the whole answer or its old
  // content, never a part. Missing folders are created. Text() and Bytes() stay empty.
  void SetDownloadFile(std::filesystem::path path);
  // Ends the transfer with a ConnectionError after this many seconds in all (connecting included).
  // 0 means no limit; a negative or non-finite value is logged and taken as 0.
  void SetTimeout(double seconds);
  // Ends the transfer with a ConnectionError once no byte has arrived for this many seconds
  // (rounded up to whole seconds; waiting for the answer counts), however long it runs in all.
  // 0 means no limit; a negative or non-finite value is logged and taken as 0.
  void SetStallTimeout(double seconds);
  // Runs exactly once, on the main thread inside a WebRequestPump::Pump, when the request is done
  // for any reason but Abort. Unlike the rest of the set-up it may also be set after Send. An exception it
  // throws is logged and goes no further. The callback may destroy the request.
  void OnComplete(CompletionCallback callback);

  // --- Life cycle ---
  // Starts the request on the pump (the process-wide one unless given). A second Send, or a Send
  // after Abort, is logged and ignored. Even a request that fails at once reports through the pump, never
  // inside Send.
  void Send();
  void Send(WebRequestPump& pump);
  // Ends a request that is not done yet at once: IsDone() turns true, Error() "Request aborted",
  // a ConnectionError; a download file is removed. The completion callback is not called.
  void Abort();

  // --- State ---
  const std::string& Method() const { return method_; }
  const std::string& Url() const { return url_; }
  bool IsSent() const { return sendCalled_; }
  bool IsDone() const { return result_ != WebRequestResult::InProgress; }
  WebRequestResult Result() const { return result_; }
  // Empty on success. A transport failure gives libcurl's description ("Operation timed out after
  // 300 milliseconds with 0 bytes received"); a status of 400 or above gives "HTTP/1.1 {code}
  // {reason}" ("HTTP/1.1 404 Not Found"), the reason being the server's or the standard one.
  const std::string& Error() const { return error_; }
  bool IsNetworkError() const { return result_ == WebRequestResult::ConnectionError; }
  bool IsHttpError() const { return result_ == WebRequestResult::ProtocolError; }

  // The status of the last answer (of the final one after redirects); 0 before any answer, for a
  // transport failure and for file URLs.
  long ResponseCode() const { return responseCode_; }
  // The headers of the last answer. A header that came several times holds its values joined by
  // ", ".
  const WebHeaders& ResponseHeaders() const { return responseHeaders_; }
  // Looked up ignoring case; std::nullopt when the answer did not carry it.
  std::optional<std::string> GetResponseHeader(std::string_view name) const;

  // The body of the answer as received (for an error status too), empty for a file download.
  const std::vector<std::uint8_t>& Bytes() const { return body_; }
  // The body as UTF-8 text, without a leading byte-order mark.
  std::string Text() const;
  // Body bytes received so far.
  std::uint64_t DownloadedBytes() const;
  // 0 to 1: body bytes received over the announced length; 0 while the length is unknown, 1 once
  // done, whatever the outcome.
  float Progress() const;

 private:
  friend class WebRequestPump;

  struct Transfer;

  // Called by the pump once the transfer has left its multi handle.
  void Finish(int curlCode);
  void NotifyCompletion();

  void FinishWithError(WebRequestResult result, std::string error);
  void EndTransfer();
  void ApplyOptions();
  bool OpenDownloadFile();
  bool CommitDownloadFile();
  void ReceiveHeaderLine(std::string_view line);
  void LogFailure() const;

  static std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t WriteHeader(char* data, std::size_t size, std::size_t count, void* self);

  std::string method_;
  std::string url_;
  WebHeaders requestHeaders_;
  std::optional<std::vector<std::uint8_t>> requestBody_;
  std::optional<std::filesystem::path> downloadFile_;
  double timeoutSeconds_ = 0;
  double stallSeconds_ = 0;
  CompletionCallback onComplete_;

  WebRequestPump* pump_ = nullptr;
  void* easy_ = nullptr;  // CURL*, kept opaque so that callers need not see curl.h
  std::unique_ptr<Transfer> transfer_;

  WebRequestResult result_ = WebRequestResult::InProgress;
  std::string error_;
  long responseCode_ = 0;
  std::string reasonPhrase_;
  WebHeaders responseHeaders_;
  std::vector<std::uint8_t> body_;
  std::uint64_t receivedBytes_ = 0;
  bool sendCalled_ = false;
};

}  // namespace Engine
