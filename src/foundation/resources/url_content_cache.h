#pragma once
// UrlContentCache: content fetched from a URL (an advert's picture) kept on the device, so the
// next use of the same URL reads the copy instead of the network. The copy of a URL is the
// caller's folder text followed directly by the URL's hash as signed decimal text:
// CacheFile("/data/ADImages/7", url) is "/data/ADImages/7-1234567". The name is a cache key
// only: two (folder, URL) pairs may meet in one name ("1" + "23..." and "12" + "3..."), and the
// caller's check of the content is what keeps a wrong copy from being used for long.
//
// Loading never writes the copy: the caller judges the content first and then calls Save, so a
// broken download is not kept. Main thread only.
//
//   UrlContentCache::LoadAsync(dir, url, {}, [=](const UrlContentCache::Answer& answer) {
//     if (answer.error.empty() && Decodes(answer.bytes)) UrlContentCache::Save(dir, url, answer.bytes);
//   });

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace TavPlugin::Res {

class UrlContentCache {
 public:
  struct Answer {
    // Empty on success, else why nothing usable came.
    std::string error;
    std::vector<std::uint8_t> bytes;
    // The bytes are the kept copy, not a download.
    bool fromCache = false;
  };
  using OnAnswer = std::function<void(const Answer&)>;

  struct Options {
    // More bytes than this (announced or received) end the load with an error; 0: no cap.
    std::uint64_t maxBytes = 0;
    // Seconds for the whole download; 0: the request manager's default.
    float timeOutSeconds = 0.0f;
  };

  // The URL's 32-bit hash over its UTF-16 code units (the URL is UTF-8; a broken sequence counts
  // as U+FFFD): two lanes from 5381, even units into the first and odd ones into the second,
  // each lane times 33 XOR the unit; a zero unit ends the text; first + second * 1566083941.
  static std::int32_t Hash(std::string_view url);
  static std::filesystem::path CacheFile(std::string_view dir, std::string_view url);

  // The kept copy when there is one, else a GET of the URL through the request manager; done
  // runs once, never inside this call. A null done is allowed.
  static void LoadAsync(std::string_view dir, std::string_view url, Options options, OnAnswer done);
  // Writes the copy whole (folders made as needed). True at once when a copy exists already: it
  // is not rewritten. False after an error line.
  static bool Save(std::string_view dir, std::string_view url, std::span<const std::uint8_t> bytes);
  // True when there is no copy afterwards.
  static bool Remove(std::string_view dir, std::string_view url);
};

}  // namespace TavPlugin::Res
