#pragma once
// The client's way to its built-in text resources ("ClientConfig", "Data"): one function, so
// that the loader that prefers downloaded copies can take over in one place.

#include <optional>
#include <string>
#include <string_view>

namespace GameClient {

// The text of the resource at path (without the byte-order mark); nothing, after the resource
// loader's log line, when there is no such text resource.
std::optional<std::string> LoadTextResource(std::string_view path);

}  // namespace GameClient
