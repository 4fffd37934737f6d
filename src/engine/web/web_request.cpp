/*
 * Builds a request, hands it to a pump as a libcurl easy handle, and turns what comes back into a
 * result, headers and a body or file. Send either fails at once and queues the notification, or
 * prepares a Transfer, applies the options and calls the pump's Start. While the pump runs,
 * libcurl calls WriteHeader and WriteBody with this object as context. Once the handle has left
 * the pump, Finish picks the outcome. Success and failure both end in EndTransfer, which frees the
 * handle and discards an uncommitted file. The pump calls NotifyCompletion afterwards, so the
 * callback sees a finished request.
 */
#include "engine/web/web_request.h"

#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/log.h"
#include "engine/platform/platform_file.h"
#include "engine/web/web_request_pump.h"
#include "engine/web/web_url.h"

namespace Engine {
namespace {

constexpr long kMaxRedirects = 10;
constexpr const char* kUserAgent = "MatchPuzzle/0.1 libcurl";

// Independent of the locale, so header names sort the same everywhere; bytes outside A to Z pass
// unchanged.
char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Checks header names and the method. Spaces, control characters and bytes from 127 up fail, as
// does an empty text: "X-Id" passes, "X Id" and "X:Id" do not.
bool IsToken(std::string_view text) {
  if (text.empty()) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u > 32 && u < 127 && c != ':' && c != '(' && c != ')' && c != ',' && c != ';' && c != '"';
  });
}

bool HasLineBreakOrNul(std::string_view text) {
  // The explicit length 3 keeps the NUL in the set; built from the bare literal, the view would
  // end before it.
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// The result is a view into the caller's text and lives no longer than that. Line ends go from the
// back only, where header lines carry them: " a b\r\n" becomes "a b".
std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() &&
         (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
    text.remove_suffix(1);
  }
  return text;
}

// For answers without a reason phrase of their own (HTTP/2 sends none).
std::string_view StandardReason(long code) {
  switch (code) {
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 408:
      return "Request Timeout";
    case 409:
      return "Conflict";
    case 410:
      return "Gone";
    case 413:
      return "Payload Too Large";
    case 429:
      return "Too Many Requests";
    case 500:
      return "Internal Server Error";
    case 501:
      return "Not Implemented";
    case 502:
      return "Bad Gateway";
    case 503:
      return "Service Unavailable";
    case 504:
      return "Gateway Timeout";
    // An empty reason makes Finish leave it out, so an unlisted 418 reads just "HTTP/1.1 418".
    default:
      return {};
  }
}

}  // namespace

// Names that differ only in case are equivalent, so the map holds "content-type" and
// "Content-Type" as one key.
bool HeaderNameLess::operator()(std::string_view left, std::string_view right) const {
  return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                      [](char a, char b) { return LowerAscii(a) < LowerAscii(b); });
}

// What exists only while libcurl works on the request.
struct WebRequest::Transfer {
  // libcurl keeps bare pointers to this list and to errorBuffer, so both must outlive the easy
  // handle.
  curl_slist* headers = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  std::FILE* file = nullptr;
  // Where the download goes until it is complete: a temporary file of its own beside the target.
  std::filesystem::path part;
  // Set by WriteBody so that Finish can tell a failed disk write from a network failure, both of
  // which arrive as a curl error.
  bool fileWriteFailed = false;

  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() { curl_slist_free_all(headers); }
};

// --- Creation ---

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
  return Create("GET", std::move(url));
}

// The body and headers go through the public setters, so they meet the same checks as a caller's
// own.
std::unique_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
  auto request = Create("POST", std::move(url));
  std::string data = form.Data();
  request->SetBody(std::vector<std::uint8_t>(data.begin(), data.end()));
  for (auto& [name, value] : form.Headers())
    request->SetRequestHeader(name, value);
  return request;
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::vector<std::uint8_t> body,
                                             std::string contentType) {
  auto request = Create("POST", std::move(url));
  request->SetBody(std::move(body));
  request->SetRequestHeader("Content-Type", std::move(contentType));
  return request;
}

std::unique_ptr<WebRequest> WebRequest::Create(std::string method, std::string url) {
  return std::make_unique<WebRequest>(std::move(method), std::move(url));
}

WebRequest::WebRequest(std::string method, std::string url)
    : method_(std::move(method)), url_(std::move(url)) {}

WebRequest::~WebRequest() {
  // Must come before EndTransfer: the easy handle has to leave the multi handle before it is
  // cleaned up. Forget also drops a queued notification, which would otherwise reach a destroyed
  // object.
  if (pump_ != nullptr) pump_->Forget(*this);
  EndTransfer();
}

// --- Set-up ---

void WebRequest::SetRequestHeader(std::string name, std::string value) {
  if (sendCalled_) {
    Log::Warning("[WebRequest] Header {} set after Send ignored ({})", name, UrlForLog(url_));
    return;
  }
  if (!IsToken(name) || HasLineBreakOrNul(value)) {
    // The value may be a token or a password: only its name goes to the log.
    Log::Warning("[WebRequest] Invalid header \"{}\" ignored ({})", IsToken(name) ? name : "?",
                 UrlForLog(url_));
    return;
  }
  // A repeated name takes the new value but keeps its first spelling: "X-Id" followed by "x-id" is
  // still sent as "X-Id".
  requestHeaders_.insert_or_assign(std::move(name), std::move(value));
}

void WebRequest::SetBody(std::vector<std::uint8_t> body) {
  if (sendCalled_) {
    Log::Warning("[WebRequest] Body set after Send ignored ({})", UrlForLog(url_));
    return;
  }
  requestBody_ = std::move(body);
}

void WebRequest::SetDownloadFile(std::filesystem::path path) {
  if (sendCalled_) {
    Log::Warning("[WebRequest] Download file set after Send ignored ({})", UrlForLog(url_));
    return;
  }
  if (path.empty()) {
    Log::Warning("[WebRequest] Empty download file name ignored; the answer stays in memory ({})",
                 UrlForLog(url_));
    // Drops a path set earlier too, so the last call decides.
    downloadFile_.reset();
    return;
  }
  downloadFile_ = std::move(path);
}

void WebRequest::SetTimeout(double seconds) {
  if (sendCalled_) {
    Log::Warning("[WebRequest] Time-out set after Send ignored ({})", UrlForLog(url_));
    return;
  }
  if (!std::isfinite(seconds) || seconds < 0) {
    Log::Warning("[WebRequest] Invalid time-out {} taken as none ({})", seconds, UrlForLog(url_));
    seconds = 0;
  }
  // Zero makes ApplyOptions leave libcurl's option unset.
  timeoutSeconds_ = seconds;
}

void WebRequest::SetStallTimeout(double seconds) {
  if (sendCalled_) {
    Log::Warning("[WebRequest] Stall time-out set after Send ignored ({})", UrlForLog(url_));
    return;
  }
  if (!std::isfinite(seconds) || seconds < 0) {
    Log::Warning("[WebRequest] Invalid stall time-out {} taken as none ({})", seconds, UrlForLog(url_));
    seconds = 0;
  }
  stallSeconds_ = seconds;
}

// Only the callback held when the pump notifies is run, so a second call before then replaces the
// first.
void WebRequest::OnComplete(CompletionCallback callback) {
  onComplete_ = std::move(callback);
}

// --- Life cycle ---

void WebRequest::Send() {
  Send(WebRequestPump::Default());
}

// Each early failure takes the same two steps: FinishWithError settles the result, then
// QueueNotification leaves the callback to a later Pump. Callers can therefore rely on Send
// returning before their callback runs.
void WebRequest::Send(WebRequestPump& pump) {
  if (sendCalled_) {
    Log::Warning("[WebRequest] {} {} was already sent or aborted; Send ignored", method_, UrlForLog(url_));
    return;
  }
  // From here on the setters refuse changes, which matters because libcurl reads some of this
  // object's data in place during the transfer.
  sendCalled_ = true;
  pump_ = &pump;

  if (!IsToken(method_)) {
    Log::Warning("[WebRequest] Invalid method \"{}\" for {}", method_, UrlForLog(url_));
    FinishWithError(WebRequestResult::ConnectionError, "Invalid request method");
    pump.QueueNotification(*this);
    return;
  }
  easy_ = curl_easy_init();
  if (easy_ == nullptr) {
    FinishWithError(WebRequestResult::ConnectionError, "Cannot create a transfer");
    pump.QueueNotification(*this);
    return;
  }
  // Needed before the next two steps, as OpenDownloadFile stores its file there and ApplyOptions
  // its header list and error buffer.
  transfer_ = std::make_unique<Transfer>();
  // On false, OpenDownloadFile has already recorded the error; only the notification is left to
  // queue.
  if (downloadFile_ && !OpenDownloadFile()) {
    pump.QueueNotification(*this);
    return;
  }
  ApplyOptions();
  pump.Start(*this);
}

// Does nothing to a finished request, even one whose callback is still queued; that callback still
// runs.
void WebRequest::Abort() {
  if (IsDone()) return;
  // Makes an abort before Send final: a later Send is refused.
  sendCalled_ = true;
  // Takes the handle off the pump before FinishWithError cleans it up, and removes the request
  // from the notification queue.
  if (pump_ != nullptr) pump_->Forget(*this);
  FinishWithError(WebRequestResult::ConnectionError, "Request aborted");
}

// --- State ---

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
  auto found = responseHeaders_.find(name);
  if (found == responseHeaders_.end()) return std::nullopt;
  return found->second;
}

std::string WebRequest::Text() const {
  std::size_t start = 0;
  // EF BB BF is the UTF-8 byte-order mark. A body of just these three bytes gives an empty string,
  // while Bytes() still holds them.
  if (body_.size() >= 3 && body_[0] == 0xEF && body_[1] == 0xBB && body_[2] == 0xBF) start = 3;
  return std::string(body_.begin() + static_cast<std::ptrdiff_t>(start), body_.end());
}

std::uint64_t WebRequest::DownloadedBytes() const {
  return receivedBytes_;
}

float WebRequest::Progress() const {
  if (IsDone()) return 1.0f;
  if (easy_ == nullptr) return 0.0f;
  curl_off_t length = -1;
  // libcurl gives -1 for an unknown length, and a length of zero would divide by zero, so both
  // count as no progress. With 50 of 200 bytes received the result is 0.25.
  if (curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK || length <= 0) {
    return 0.0f;
  }
  double fraction = static_cast<double>(receivedBytes_) / static_cast<double>(length);
  // The cap keeps the result within range should more bytes arrive than were announced.
  return static_cast<float>(std::min(fraction, 1.0));
}

// --- Transfer ---

void WebRequest::ApplyOptions() {
  // libcurl copies string options such as the URL and method, but not the error buffer, post body
  // or header list. Those stay owned here and must remain unchanged until the handle is cleaned
  // up.
  curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
  // Lets the pump get from a finished easy handle back to its request.
  curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
  curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, transfer_->errorBuffer);
  // No signals: a time-out must not rely on SIGALRM in a process with other threads.
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  // file: serves streaming assets and cached downloads; a redirect may never lead there, or a
  // server could make the game read its own files.
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy_, CURLOPT_USERAGENT, kUserAgent);
  // libcurl's defaults already; spelled out so that nobody "fixes" a certificate error here.
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
  if (timeoutSeconds_ > 0) {
    // Zero would mean no limit to libcurl, so tiny values are raised to 1 ms: 0.0004 s rounds to 0
    // and becomes 1, while 1.5 s gives 1500.
    long milliseconds = std::max(1L, std::lround(timeoutSeconds_ * 1000.0));
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, milliseconds);
  }
  if (stallSeconds_ > 0) {
    // Below one byte a second over the period: a server that stopped sending, or never began.
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // This option takes whole seconds, and 0 would switch the check off: 0.2 becomes 1 and 2.5
    // becomes 3.
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME,
                     std::max(1L, static_cast<long>(std::ceil(stallSeconds_))));
  }

  // A POST always has a body, if an empty one: without it libcurl would read the body from stdin.
  if (!requestBody_ && method_ == "POST") requestBody_.emplace();
  if (requestBody_) {
    static const char kEmpty[] = "";
    // An empty vector may return a null pointer, which libcurl would take as no body given; kEmpty
    // is a real address with nothing to send.
    const char* data = requestBody_->empty() ? kEmpty : reinterpret_cast<const char*>(requestBody_->data());
    // Without a size libcurl would measure the body as a C string and stop at its first zero byte.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(requestBody_->size()));
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, data);
    // Setting POSTFIELDS turns the request into a POST, so any other method has to put its own
    // name back.
    if (method_ != "POST") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, method_.c_str());
  } else if (method_ == "GET") {
    curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
  } else if (method_ == "HEAD") {
    // Sent as a custom method, HEAD would leave libcurl waiting for a body the server does not
    // send.
    curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
  } else {
    curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, method_.c_str());
  }

  for (const auto& [name, value] : requestHeaders_) {
    // "Name;" is libcurl's way of sending a header with an empty value ("Name:" would drop it).
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    // The list copies the text, so the local line may go out of scope.
    transfer_->headers = curl_slist_append(transfer_->headers, line.c_str());
  }
  // libcurl would otherwise ask for "100-continue" before larger bodies and wait up to a second
  // for a server that never answers it.
  if (!requestHeaders_.contains("Expect"))
    transfer_->headers = curl_slist_append(transfer_->headers, "Expect:");
  curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, transfer_->headers);

  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &WebRequest::WriteBody);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &WebRequest::WriteHeader);
  curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
}

// libcurl calls this for each chunk of the body. Any return value other than length ends the
// transfer.
std::size_t WebRequest::WriteBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto& request = *static_cast<WebRequest*>(self);
  std::size_t length = size * count;
  if (request.transfer_->file != nullptr) {
    if (std::fwrite(data, 1, length, request.transfer_->file) != length) {
      request.transfer_->fileWriteFailed = true;
      return 0;  // makes libcurl end the transfer with a write error
    }
  } else {
    request.body_.insert(request.body_.end(), data, data + length);
  }
  // Counts bytes for both destinations, so Progress also works for a file download, where body_
  // stays empty.
  request.receivedBytes_ += length;
  return length;
}

// Receives one complete header line per call. The full length is returned whatever the parser
// makes of the line, so an odd header does not fail the transfer.
std::size_t WebRequest::WriteHeader(char* data, std::size_t size, std::size_t count, void* self) {
  std::size_t length = size * count;
  static_cast<WebRequest*>(self)->ReceiveHeaderLine(std::string_view(data, length));
  return length;
}

void WebRequest::ReceiveHeaderLine(std::string_view line) {
  line = TrimSpaces(line);
  if (line.starts_with("HTTP/")) {
    // A new answer (after a redirect or a "100 Continue"): only the last one's headers count.
    responseHeaders_.clear();
    reasonPhrase_.clear();
    // "HTTP/1.1 404 Not Found" splits at its first space into rest "404 Not Found", then into code
    // "404" and the reason "Not Found". "HTTP/2 200" has no second space, so the code is all of
    // rest and the reason stays empty.
    std::size_t codeStart = line.find(' ');
    if (codeStart == std::string_view::npos) return;
    std::string_view rest = line.substr(codeStart + 1);
    std::size_t codeEnd = rest.find(' ');
    std::string_view code = rest.substr(0, codeEnd);
    long value = 0;
    for (char c : code) {
      if (c < '0' || c > '9') return;
      value = value * 10 + (c - '0');
    }
    // Another length leaves the earlier code in place; Finish replaces it anyway when libcurl
    // reports a status of its own.
    if (code.size() == 3) responseCode_ = value;
    if (codeEnd != std::string_view::npos) reasonPhrase_ = TrimSpaces(rest.substr(codeEnd + 1));
    return;
  }
  std::size_t colon = line.find(':');
  // Skips the blank line that ends the headers, and lines without a name. Only the first colon
  // splits, so a value such as a URL keeps its own.
  if (colon == std::string_view::npos || colon == 0) return;
  std::string name(TrimSpaces(line.substr(0, colon)));
  std::string_view value = TrimSpaces(line.substr(colon + 1));
  auto [entry, inserted] = responseHeaders_.try_emplace(std::move(name), value);
  // A repeated header is joined in order of arrival: "a" and then "b" are stored as "a, b".
  if (!inserted) {
    entry->second += ", ";
    entry->second += value;
  }
}

bool WebRequest::OpenDownloadFile() {
  std::error_code error;
  if (downloadFile_->has_parent_path())
    std::filesystem::create_directories(downloadFile_->parent_path(), error);
  // A folder that could not be created shows up here as a failure to make the temporary file, so
  // the earlier error needs no check of its own.
  std::optional<TempFile> temp = CreateTempFileBeside(*downloadFile_, error);
  if (temp) {
    // On success the FILE owns the descriptor and fclose closes it. On failure the descriptor is
    // still ours, so it is closed and the new file removed.
    transfer_->file = ::fdopen(temp->descriptor, "wb");
    if (transfer_->file == nullptr) {
      ::close(temp->descriptor);
      std::filesystem::remove(temp->path, error);
    }
  }
  if (transfer_->file == nullptr) {
    Log::Warning("[WebRequest] Cannot create a download file beside {}", downloadFile_->string());
    FinishWithError(WebRequestResult::DataProcessingError, "Cannot create the download file");
    return false;
  }
  // The path is needed later by CommitDownloadFile to rename the file, or by EndTransfer to delete
  // it.
  transfer_->part = std::move(temp->path);
  return true;
}

bool WebRequest::CommitDownloadFile() {
  // Taken out of the Transfer first, so that EndTransfer finds no open file and does not close it
  // a second time.
  std::FILE* file = std::exchange(transfer_->file, nullptr);
  const std::filesystem::path part = transfer_->part;
  // fclose reports the errors of buffered writes that fwrite could not yet see (a full disk).
  bool written = std::fclose(file) == 0;
  std::error_code error;
  // Renamed only after a clean close. Being in the same folder, the file can replace the target in
  // one step without a copy.
  if (written) std::filesystem::rename(part, *downloadFile_, error);
  if (!written || error) {
    Log::Warning("[WebRequest] Cannot store the download {}: {}", downloadFile_->string(),
                 written ? error.message() : "write failed");
    std::filesystem::remove(part, error);
    return false;
  }
  return true;
}

// Must run after the handle has left the multi handle, because each outcome ends by cleaning it
// up. The tests go from transport failure to error status to storing the file, so a 200 that
// breaks off halfway is a ConnectionError.
void WebRequest::Finish(int curlCode) {
  auto code = static_cast<CURLcode>(curlCode);
  long status = 0;
  // Zero means libcurl knows no status, as for a file URL; the value from the header lines then
  // stays.
  if (curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status != 0)
    responseCode_ = status;

  if (code != CURLE_OK) {
    if (transfer_->fileWriteFailed) {
      FinishWithError(WebRequestResult::DataProcessingError, "Cannot write the download file");
    } else {
      // Copied into a string now, since EndTransfer frees the error buffer.
      std::string text =
          transfer_->errorBuffer[0] != '\0' ? transfer_->errorBuffer : curl_easy_strerror(code);
      FinishWithError(WebRequestResult::ConnectionError, std::move(text));
    }
  } else if (responseCode_ >= 400) {
    std::string_view reason = reasonPhrase_.empty() ? StandardReason(responseCode_) : reasonPhrase_;
    std::string text = fmt::format("HTTP/1.1 {}", responseCode_);
    if (!reason.empty()) text += fmt::format(" {}", reason);
    // An error status never reaches CommitDownloadFile, so the target keeps its old content and
    // the temporary file is deleted.
    FinishWithError(WebRequestResult::ProtocolError, std::move(text));
  } else if (transfer_->file != nullptr && !CommitDownloadFile()) {
    FinishWithError(WebRequestResult::DataProcessingError, "Cannot store the download file");
  } else {
    result_ = WebRequestResult::Success;
    EndTransfer();
  }
}

// The error text is set before LogFailure reads it. Nothing is notified here: a caller that wants
// the callback must queue it.
void WebRequest::FinishWithError(WebRequestResult result, std::string error) {
  result_ = result;
  error_ = std::move(error);
  LogFailure();
  EndTransfer();
}

// May run again, as the destructor does after a finished transfer, because each step clears what
// it released. The handle goes before the Transfer, whose buffer and header list it still points
// to.
void WebRequest::EndTransfer() {
  if (easy_ != nullptr) curl_easy_cleanup(easy_);
  easy_ = nullptr;
  if (transfer_ && transfer_->file != nullptr) {
    // Still open means not committed: the path keeps its old content and the part goes.
    std::fclose(std::exchange(transfer_->file, nullptr));
    std::error_code error;
    std::filesystem::remove(transfer_->part, error);
  }
  transfer_.reset();
}

void WebRequest::LogFailure() const {
  Log::Info("[WebRequest] {} {} failed: {}", method_, UrlForLog(url_), error_);
}

void WebRequest::NotifyCompletion() {
  if (!onComplete_) return;
  // Moved out first, and the log text made before the call: the callback may destroy this request.
  CompletionCallback callback = std::move(onComplete_);
  // A moved-from std::function may still hold a target, so it is emptied explicitly.
  onComplete_ = nullptr;
  std::string where = fmt::format("{} {}", method_, UrlForLog(url_));
  // An exception that got out would interrupt the pump's queue, or end the process if the pump's
  // destructor is notifying.
  try {
    callback(*this);
  } catch (const std::exception& exception) {
    Log::Error("[WebRequest] Completion callback of {} threw: {}", where, exception.what());
  } catch (...) {
    Log::Error("[WebRequest] Completion callback of {} threw an unknown exception", where);
  }
}

}  // namespace Engine
