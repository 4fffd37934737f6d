#pragma once
// The number formats of the cultures the game runs in. The JSON reader and writer always use
// en-US; the plain text of a value token and the number parsers of a string token follow the
// process-wide current culture, which the language setting installs. The OS locale is never
// consulted, so a device set to a decimal-comma locale cannot change what a save file means.

#include <string_view>

namespace TavPlugin::Data::Json {

class NumberCulture {
 public:
  constexpr NumberCulture(std::string_view name, char decimalSeparator, char groupSeparator)
      : name_(name), decimalSeparator_(decimalSeparator), groupSeparator_(groupSeparator) {}

  std::string_view Name() const { return name_; }
  char DecimalSeparator() const { return decimalSeparator_; }
  char GroupSeparator() const { return groupSeparator_; }

  // The culture of the JSON text forms: '.' decimal point, ',' groups.
  static const NumberCulture& EnUs();
  // A culture of the table by name ("en-US", "zh-CN", "zh-TW", "de-DE"); nullptr when unknown.
  static const NumberCulture* Find(std::string_view name);

  // The process-wide current culture; en-US until something installs another.
  static const NumberCulture& Current();
  // Installs a culture of the table; an unknown name changes nothing and returns false.
  static bool SetCurrent(std::string_view name);

 private:
  std::string_view name_;
  char decimalSeparator_;
  char groupSeparator_;
};

}  // namespace TavPlugin::Data::Json
