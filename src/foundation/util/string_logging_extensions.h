#pragma once
// StringLoggingExtensions: rich-text wrappers that make log lines stand out in the console.
//
//   Engine::Log::Info(StringLoggingExtensions::Colored("[Save Data] saved", LogColors::green));

#include <string>
#include <string_view>

// The colour names the rich-text console understands; the enumerator's name is the tag's value.
enum class LogColors {
  aqua = 0,
  black = 1,
  blue = 2,
  brown = 3,
  cyan = 4,
  darkblue = 5,
  fuchsia = 6,
  green = 7,
  grey = 8,
  lightblue = 9,
  lime = 10,
  magenta = 11,
  maroon = 12,
  navy = 13,
  olive = 14,
  purple = 15,
  red = 16,
  silver = 17,
  teal = 18,
  white = 19,
  yellow = 20,
};

// "red" for LogColors::red; the number's text for a value outside the enumeration.
std::string LogColorName(LogColors color);

class StringLoggingExtensions {
 public:
  StringLoggingExtensions() = delete;

  // "<size=14>message</size>"
  static std::string Sized(std::string_view message, int size);
  // "<color=#ff0000>message</color>"
  static std::string Colored(std::string_view message, std::string_view colorCode);
  // "<color=red>message</color>"
  static std::string Colored(std::string_view message, LogColors color);
  // "<b>message</b>"
  static std::string Bold(std::string_view message);
  // "<i>message</i>"
  static std::string Italics(std::string_view message);
};
