#pragma once
// Composite formatting of localized texts: "{0}", "{1,6}", "{0:N0}" in the current culture, the
// part of .NET's composite format that the game's texts use.
//
//   item      {index[,width][:format]}   width > 0 pads on the left, < 0 on the right
//   escapes   "{{" is "{", "}}" is "}"
//   numbers   N/n[digits] grouped, F/f[digits] fixed, D/d[digits] zero-padded whole numbers,
//             X/x[digits] hexadecimal whole numbers, P/p[digits] percent, G/g or none general;
//             digits default to 2 for N, F and P; custom patterns of '0', '#', ',' and one '.'
//             ("0.0", "#,##0")
//   texts     as they are (a format is ignored); truth values "True" and "False"
//
// The culture's decimal and group separators are used (foundation/json/number_culture.h).

#include <span>
#include <string>
#include <string_view>

#include "foundation/json/number_culture.h"
#include "foundation/localization/format_arg.h"

namespace TavLocalization {

struct FormatResult {
  std::string text;   // the formatted text; empty on error
  std::string error;  // why the format does not fit the arguments; empty on success
  bool Ok() const { return error.empty(); }
};

FormatResult FormatComposite(std::string_view format, std::span<const FormatArg> args,
                             const TavPlugin::Data::Json::NumberCulture& culture);

}  // namespace TavLocalization
