/*
 * Turns marked-up text into a list of characters that each carry their own style. ParseRichText
 * works in two passes: it first collects every well-formed tag and pairs them, then walks the text
 * again, dropping the paired tags and applying their styles to what lies between. Whatever is
 * malformed or unpaired stays in the output as ordinary characters, so bad markup never fails the
 * parse. Tag positions are indices into the original text, which both passes share.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace Engine {

namespace {

enum class TagKind { Bold, Italic, Color, Size };

// One well-formed tag. color and size are filled only for an opening tag of that kind, and matched
// stays false until MatchTags finds its partner.
struct Tag {
  std::size_t begin = 0;  // index of '<'
  std::size_t end = 0;    // one past '>'
  TagKind kind = TagKind::Bold;
  bool closing = false;
  Color32 color;
  int size = 0;
  bool matched = false;
};

struct NamedColor {
  std::string_view name;
  Color32 color;
};

// Names must be lower case here, because ParseRichTextColor lowers its input before comparing.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"aqua", {0, 255, 255, 255}},    {"black", {0, 0, 0, 255}},           {"blue", {0, 0, 255, 255}},
    {"brown", {165, 42, 42, 255}},   {"cyan", {0, 255, 255, 255}},        {"darkblue", {0, 0, 160, 255}},
    {"fuchsia", {255, 0, 255, 255}}, {"green", {0, 128, 0, 255}},         {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},  {"lightblue", {173, 216, 230, 255}}, {"lime", {0, 255, 0, 255}},
    {"magenta", {255, 0, 255, 255}}, {"maroon", {128, 0, 0, 255}},        {"navy", {0, 0, 128, 255}},
    {"olive", {128, 128, 0, 255}},   {"orange", {255, 165, 0, 255}},      {"purple", {128, 0, 128, 255}},
    {"red", {255, 0, 0, 255}},       {"silver", {192, 192, 192, 255}},    {"teal", {0, 128, 128, 255}},
    {"white", {255, 255, 255, 255}}, {"yellow", {255, 255, 0, 255}},
}};

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = LowerAscii(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Strips one pair of equal quotes; a lone or mismatched quote stays and makes the value fail to
// parse later.
std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

std::optional<int> ParseSize(std::string_view value) {
  value = Unquoted(value);
  // At most four digits, so the sum below cannot exceed 9999 or overflow. Leading zeros count
  // towards the limit: 0012 gives 12, 00012 is refused.
  if (value.empty() || value.size() > 4) return std::nullopt;
  int size = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return std::nullopt;
    size = size * 10 + (c - '0');
  }
  if (size <= 0) return std::nullopt;
  return size;
}

// The tag at text[begin] ('<'), when it is one of ours and well formed.
std::optional<Tag> ReadTag(std::u32string_view text, std::size_t begin) {
  // Stops at another '<' as well, so a stray one does not swallow a real tag after it: in "1 < 2
  // <b>" the first is refused and the second is still read.
  std::size_t close = begin + 1;
  while (close < text.size() && text[close] != U'>' && text[close] != U'<')
    ++close;
  if (close >= text.size() || text[close] != U'>') return std::nullopt;
  std::string inside;  // ASCII only: a tag never holds anything else
  for (std::size_t i = begin + 1; i < close; ++i) {
    if (text[i] >= 0x80) return std::nullopt;
    inside.push_back(static_cast<char>(text[i]));
  }
  Tag tag;
  tag.begin = begin;
  tag.end = close + 1;
  std::string_view body = inside;
  if (!body.empty() && body.front() == '/') {
    tag.closing = true;
    body.remove_prefix(1);
  }
  const std::size_t equals = body.find('=');
  // Without an equals sign the position is npos, and substr then takes the whole body as the name.
  std::string name(body.substr(0, equals));
  std::transform(name.begin(), name.end(), name.begin(), LowerAscii);
  // An empty value, as in "size=", still counts as present here; the value parsers refuse it.
  const std::optional<std::string_view> value =
      equals == std::string_view::npos ? std::nullopt : std::optional(body.substr(equals + 1));
  if (name == "b" || name == "i") {
    if (value) return std::nullopt;
    tag.kind = name == "b" ? TagKind::Bold : TagKind::Italic;
    return tag;
  }
  if (name != "color" && name != "size") return std::nullopt;
  tag.kind = name == "color" ? TagKind::Color : TagKind::Size;
  if (tag.closing) {
    if (value) return std::nullopt;
    return tag;
  }
  if (!value) return std::nullopt;
  if (tag.kind == TagKind::Color) {
    std::optional<Color32> color = ParseRichTextColor(*value);
    if (!color) return std::nullopt;
    tag.color = *color;
  } else {
    std::optional<int> size = ParseSize(*value);
    if (!size) return std::nullopt;
    tag.size = *size;
  }
  return tag;
}

// Pairs opening and closing tags. A closing tag pairs with the innermost open tag of its kind;
// open tags inside that pair that were never closed stay unmatched (shown as text), which keeps
// the matched pairs properly nested.
void MatchTags(std::vector<Tag>& tags) {
  // Indices of opening tags still waiting for a partner, innermost last.
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < tags.size(); ++i) {
    if (!tags[i].closing) {
      open.push_back(i);
      continue;
    }
    const auto opener =
        std::find_if(open.rbegin(), open.rend(), [&](std::size_t o) { return tags[o].kind == tags[i].kind; });
    // A closing tag with no open partner stays unmatched and leaves the stack as it is.
    if (opener == open.rend()) continue;
    tags[*opener].matched = true;
    tags[i].matched = true;
    // The base of the next reverse position points at the opener itself, so this drops the opener
    // and everything opened after it. In "<b><i>x</b></i>" the </b> removes both entries, </i>
    // then finds nothing, and both italic tags stay as text.
    open.erase(std::next(opener).base(), open.end());
  }
}

}  // namespace

std::optional<Color32> ParseRichTextColor(std::string_view value) {
  value = Unquoted(value);
  if (!value.empty() && value.front() == '#') {
    const std::string_view digits = value.substr(1);
    // The even length this ensures also keeps digits[i + 1] in range below. With six digits alpha
    // keeps its preset 255.
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i < digits.size(); i += 2) {
      const int high = HexDigit(digits[i]);
      const int low = HexDigit(digits[i + 1]);
      if (high < 0 || low < 0) return std::nullopt;
      // Two digits make one channel: "#ff8000" gives 15 * 16 + 15 = 255, then 128, then 0.
      channels[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
  }
  std::string lower(value);
  std::transform(lower.begin(), lower.end(), lower.begin(), LowerAscii);
  for (const NamedColor& named : kNamedColors) {
    if (named.name == lower) return named.color;
  }
  return std::nullopt;
}

// Counterpart of ParseRichText that interprets no tags: each code point comes out once, unstyled,
// even '<'.
std::vector<StyledCharacter> PlainCharacters(std::u32string_view text) {
  std::vector<StyledCharacter> out;
  out.reserve(text.size());
  for (char32_t code : text)
    out.push_back(StyledCharacter{code, std::nullopt, false, false, 0});
  return out;
}

std::vector<StyledCharacter> ParseRichText(std::u32string_view text) {
  std::vector<Tag> tags;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != U'<') continue;
    if (std::optional<Tag> tag = ReadTag(text, i)) {
      tags.push_back(*tag);
      // The loop's increment then lands on the character right after '>'. After a refused tag the
      // scan goes on with the very next character instead.
      i = tag->end - 1;
    }
  }
  MatchTags(tags);

  std::vector<StyledCharacter> out;
  out.reserve(text.size());
  StyledCharacter style;
  std::vector<StyledCharacter> saved;  // the style before each open matched tag
  std::size_t nextTag = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An unmatched tag remains current while its characters are copied out one by one, and is
    // passed once i reaches its end.
    while (nextTag < tags.size() && tags[nextTag].end <= i)
      ++nextTag;
    if (nextTag < tags.size() && tags[nextTag].begin == i && tags[nextTag].matched) {
      const Tag& tag = tags[nextTag];
      if (tag.closing) {
        // saved cannot be empty: matched pairs are properly nested, so each matched closing tag
        // meets the style its own opener pushed. Restoring it whole also brings back an outer
        // colour or size.
        style = saved.back();
        saved.pop_back();
      } else {
        saved.push_back(style);
        switch (tag.kind) {
          case TagKind::Bold:
            style.bold = true;
            break;
          case TagKind::Italic:
            style.italic = true;
            break;
          case TagKind::Color:
            style.color = tag.color;
            break;
          case TagKind::Size:
            style.size = tag.size;
            break;
        }
      }
      // Skips the tag's text, so "a<b>c</b>" yields a plain a and a bold c.
      i = tag.end - 1;
      continue;
    }
    StyledCharacter character = style;
    character.code = text[i];
    out.push_back(character);
  }
  return out;
}

}  // namespace Engine
