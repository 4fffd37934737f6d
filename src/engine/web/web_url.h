#pragma once
// Small helpers for URL text: escaping form values and making a URL safe to write to the log.

#include <string>
#include <string_view>

namespace Engine {

// Percent-escapes every byte except the unreserved characters A-Z a-z 0-9 - . _ ~ (RFC 3986),
// with upper-case hex digits: "x y&z" gives "x%20y%26z". UTF-8 text is escaped byte by byte.
std::string EscapeUrl(std::string_view text);

// The URL with everything that may carry a secret replaced by "*": query values ("?user=*&pwd=*"),
// user name and password ("https://*@host/"); the fragment is dropped. Scheme, host, port, path
// and query names stay, so a log line still says which endpoint was meant.
std::string UrlForLog(std::string_view url);

}  // namespace Engine
