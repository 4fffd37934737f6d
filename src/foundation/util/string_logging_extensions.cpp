/*
 * Builds rich-text tags around a message with fmt; the enum overload of Colored first turns its
 * value into a name, and nested calls nest the tags.
 */
#include "foundation/util/string_logging_extensions.h"

#include <fmt/format.h>

#include <array>

namespace {

// Indexed by the enumerator's number, so the order must match LogColors; a new colour needs an
// entry at the same position and a larger size.
constexpr std::array<std::string_view, 21> kColorNames{
    "aqua",  "black",  "blue",      "brown",  "cyan",    "darkblue", "fuchsia",
    "green", "grey",   "lightblue", "lime",   "magenta", "maroon",   "navy",
    "olive", "purple", "red",       "silver", "teal",    "white",    "yellow"};

}  // namespace

std::string LogColorName(LogColors color) {
  const auto index = static_cast<int>(color);
  // The signed index lets negative values be caught before the cast to size_t would make them
  // huge.
  if (index < 0 || index >= static_cast<int>(kColorNames.size())) return std::to_string(index);
  return std::string(kColorNames[static_cast<std::size_t>(index)]);
}

std::string StringLoggingExtensions::Sized(std::string_view message, int size) {
  return fmt::format("<size={}>{}</size>", size, message);
}

std::string StringLoggingExtensions::Colored(std::string_view message, std::string_view colorCode) {
  return fmt::format("<color={}>{}</color>", colorCode, message);
}

std::string StringLoggingExtensions::Colored(std::string_view message, LogColors color) {
  return Colored(message, LogColorName(color));
}

std::string StringLoggingExtensions::Bold(std::string_view message) {
  return fmt::format("<b>{}</b>", message);
}

std::string StringLoggingExtensions::Italics(std::string_view message) {
  return fmt::format("<i>{}</i>", message);
}
