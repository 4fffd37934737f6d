/*
 * Maps a folder text and a URL to one file name through a hash, and loads, saves and removes the
 * copy under that name. Loading picks its source once, the copy's file URL or the network, and
 * sends both through the same request manager, so cap, timeout and answer work alike for either.
 * No state is kept between calls; the file on disk is the only record that a URL was kept.
 */
#include "foundation/resources/url_content_cache.h"

#include <fstream>
#include <memory>
#include <system_error>

#include "engine/log.h"
#include "engine/web/web_request.h"
#include "engine/web/web_url.h"
#include "foundation/http/http_manager.h"
#include "foundation/storage/file_store.h"

namespace TavPlugin::Res {

namespace {

// The UTF-16 code units of UTF-8 text; a byte that starts no valid sequence gives U+FFFD.
std::vector<std::uint16_t> Utf16Units(std::string_view text) {
  // Reserving one unit per byte is enough: even a four-byte sequence gives only two units.
  std::vector<std::uint16_t> units;
  units.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    char32_t point = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool valid = length != 0 && i + length <= text.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next >> 6) != 0x2) valid = false;
      point = (point << 6) | (next & 0x3F);
    }
    // The smallest code point each length may carry, indexed by length. It rejects overlong forms:
    // C0 80 decodes to 0, below 0x80, and counts as broken.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (valid && (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))) {
      valid = false;
    }
    if (!valid) {
      // Only one byte is skipped, so decoding picks up again at the next possible lead. A text cut
      // off after E5 B9 gives two U+FFFD, one per byte.
      units.push_back(0xFFFD);
      ++i;
      continue;
    }
    // U+1F600 less 0x10000 is 0xF600: its top bits 0x3D give D83D, its low ten bits 0x200 give
    // DE00.
    if (point >= 0x10000) {
      point -= 0x10000;
      units.push_back(static_cast<std::uint16_t>(0xD800 + (point >> 10)));
      units.push_back(static_cast<std::uint16_t>(0xDC00 + (point & 0x3FF)));
    } else {
      units.push_back(static_cast<std::uint16_t>(point));
    }
    i += length;
  }
  return units;
}

// "file://" and the path with each segment escaped, so blanks and "%" in a folder name survive.
std::string FileUrl(const std::filesystem::path& file) {
  std::string url = "file://";
  for (const auto& part : file.relative_path())
    url += "/" + Engine::EscapeUrl(part.string());
  return url;
}

// 0 when the header is missing or no number. That never exceeds a cap, so the received bytes
// decide then.
std::uint64_t AnnouncedLength(const Engine::WebRequest& www) {
  auto header = www.GetResponseHeader("Content-Length");
  if (!header) return 0;
  try {
    return std::stoull(*header);
  } catch (...) {
    return 0;
  }
}

}  // namespace

// The lanes are unsigned so that overflow wraps; only the sum is turned into a signed number.
// "abcd" puts a and c into the first lane, b and d into the second. Any change here renames every
// copy, and those already kept are no longer found.
std::int32_t UrlContentCache::Hash(std::string_view url) {
  std::uint32_t first = 5381;
  std::uint32_t second = 5381;
  const std::vector<std::uint16_t> units = Utf16Units(url);
  for (std::size_t i = 0; i < units.size(); i += 2) {
    if (units[i] == 0) break;
    first = (first * 33u) ^ units[i];
    if (i + 1 >= units.size() || units[i + 1] == 0) break;
    second = (second * 33u) ^ units[i + 1];
  }
  return static_cast<std::int32_t>(first + second * 1566083941u);
}

std::filesystem::path UrlContentCache::CacheFile(std::string_view dir, std::string_view url) {
  return std::filesystem::path(std::string(dir) + std::to_string(Hash(url)));
}

void UrlContentCache::LoadAsync(std::string_view dir, std::string_view url, Options options, OnAnswer done) {
  const std::filesystem::path file = CacheFile(dir, url);
  std::error_code ignored;
  const bool cached = std::filesystem::is_regular_file(file, ignored);
  // A copy that exists but cannot be read ends in an error; the network is not tried after it.
  auto request = Engine::WebRequest::Get(cached ? FileUrl(file) : std::string(url));

  // The cap is watched while bytes arrive, so an oversize answer is cut off, not held whole.
  struct Watch {
    Engine::WebRequest* www = nullptr;
    bool overCap = false;
  };
  // Shared by both callbacks. The raw pointer stays good when the request is moved into Send, and
  // onResponse clears it so that later progress calls do nothing.
  auto watch = std::make_shared<Watch>(Watch{request.get(), false});
  Http::OnProgress onProgress;
  if (options.maxBytes > 0) {
    onProgress = [watch, cap = options.maxBytes](float) {
      if (watch->www == nullptr || watch->www->IsDone()) return;
      if (watch->www->DownloadedBytes() > cap || AnnouncedLength(*watch->www) > cap) {
        watch->overCap = true;
        watch->www->Abort();
      }
    };
  }
  auto onResponse = [watch, cached, cap = options.maxBytes, done = std::move(done)](
                        const std::optional<std::string>& error, Engine::WebRequest& www) {
    watch->www = nullptr;
    Answer answer;
    answer.fromCache = cached;
    // The cap is tested before the error, so an aborted load reports the cap as its reason. The
    // size test catches a body that outgrew the cap without a progress call noticing. Exactly
    // maxBytes is still accepted.
    if (watch->overCap || (cap > 0 && www.Bytes().size() > cap)) {
      answer.error = "more than " + std::to_string(cap) + " bytes";
    } else if (error) {
      answer.error = *error;
    } else {
      answer.bytes = www.Bytes();
    }
    if (done) done(answer);
  };
  const float timeOut =
      options.timeOutSeconds > 0.0f ? options.timeOutSeconds : Http::HttpManager::DEFAUT_TIMEOUT;
  Http::HttpManager::Send(std::move(request), std::move(onResponse), std::move(onProgress), timeOut);
}

bool UrlContentCache::Save(std::string_view dir, std::string_view url, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path file = CacheFile(dir, url);
  std::error_code ignored;
  // The bytes are not compared with the existing copy; to replace it, call Remove first.
  if (std::filesystem::is_regular_file(file, ignored)) return true;
  const FileStore folder(file.parent_path().string() + "/");
  if (!folder.Save(file.filename().string(), bytes)) {
    Engine::Log::Error("[UrlContentCache] cannot keep {}", Engine::UrlForLog(url));
    return false;
  }
  return true;
}

bool UrlContentCache::Remove(std::string_view dir, std::string_view url) {
  const std::filesystem::path file = CacheFile(dir, url);
  std::error_code error;
  std::filesystem::remove(file, error);
  // Removing a missing file sets no error, so it counts as success.
  return !error && !std::filesystem::exists(file, error);
}

}  // namespace TavPlugin::Res
