#pragma once
// FormatArg: one argument of a localized text's format items: a text, a whole number, a real
// number or a truth value. Made implicitly from the usual C++ values, so a call reads
// LocalizedUtil::T("UI_PLAYERMODULE_ADDCOIN", {coins}).

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace TavLocalization {

class FormatArg {
 public:
  using Value = std::variant<std::string, std::int64_t, double, bool>;

  FormatArg(std::string text) : value_(std::move(text)) {}  // NOLINT: implicit by design
  FormatArg(std::string_view text) : value_(std::string(text)) {}
  FormatArg(const char* text) : value_(std::string(text != nullptr ? text : "")) {}
  FormatArg(bool value) : value_(value) {}
  template <std::integral I>
  requires(!std::same_as<I, bool>) FormatArg(I value) : value_(static_cast<std::int64_t>(value)) {}
  template <std::floating_point F>
  FormatArg(F value) : value_(static_cast<double>(value)) {}

  const Value& Get() const { return value_; }

 private:
  Value value_;
};

}  // namespace TavLocalization
