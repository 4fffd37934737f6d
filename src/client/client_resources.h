#pragma once
// The client's way to its text resources ("ClientConfig", "Data"): through the loader that
// prefers hot update's downloaded copies, so that a patch reaches the config and the tables.

#include <optional>
#include <string>
#include <string_view>

namespace GameClient {

// The text of the resource at path (without the byte-order mark); nothing, after the resource
// loader's log line, when there is no such text resource.
std::optional<std::string> LoadTextResource(std::string_view path);

}  // namespace GameClient
