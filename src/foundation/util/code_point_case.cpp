#include "foundation/util/code_point_case.h"

#include <locale.h>
#include <wctype.h>

#include "engine/log.h"

namespace TavPlugin::Text {
namespace {

// The C library's Unicode tables through a UTF-8 locale of its own, so that neither the
// player's locale nor a call to setlocale elsewhere changes what matches. Null when the system
// lacks one; ASCII then still folds.
locale_t UnicodeLocale() {
  static const locale_t locale = [] {
    locale_t made = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (made == static_cast<locale_t>(nullptr))
      Engine::Log::Warning("[Text] no UTF-8 locale: letter case is ignored for ASCII letters only");
    return made;
  }();
  return locale;
}

}  // namespace

char32_t ToUpperCodePoint(char32_t code) {
  if (code < 0x80) return (code >= U'a' && code <= U'z') ? code - (U'a' - U'A') : code;
  const locale_t locale = UnicodeLocale();
  if (locale == static_cast<locale_t>(nullptr) || code > 0x10FFFF) return code;
  return static_cast<char32_t>(towupper_l(static_cast<wint_t>(code), locale));
}

bool EqualIgnoringCase(char32_t a, char32_t b) {
  return a == b || ToUpperCodePoint(a) == ToUpperCodePoint(b);
}

bool IsWhiteSpaceCodePoint(char32_t code) {
  switch (code) {
    case 0x0009:
    case 0x000A:
    case 0x000B:
    case 0x000C:
    case 0x000D:
    case 0x0020:
    case 0x0085:
    case 0x00A0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
      return true;
    default:
      return code >= 0x2000 && code <= 0x200A;
  }
}

}  // namespace TavPlugin::Text
