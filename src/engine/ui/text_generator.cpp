/*
 * Turns a string and its settings into glyph quads and line records, or just into a preferred
 * width or height. The text becomes displayed characters, which Layout measures at one candidate
 * size and breaks into lines; best fit repeats this for several sizes. Populate then drops lines
 * that overflow, requests the glyphs it needs and walks the kept lines again to emit vertices.
 * Index j means the same character in the character and item lists, which is how a glyph finds its
 * colour.
 */
#include "engine/ui/text_generator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/ui/font.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_line_breaking.h"
#include "engine/ui/text_utf8.h"

namespace Engine {

namespace {

constexpr char32_t kLineBreak = U'\n';
constexpr float kFitSlack = 0.001f;  // rounding noise must not make a text that fits not fit
constexpr int kSpacesPerTab = 4;

// The displayed characters: tags applied, CR LF and lone CR folded into LF.
std::vector<StyledCharacter> DisplayedCharacters(std::u32string_view text, bool richText) {
  std::vector<StyledCharacter> styled = richText ? ParseRichText(text) : PlainCharacters(text);
  std::vector<StyledCharacter> out;
  out.reserve(styled.size());
  for (std::size_t i = 0; i < styled.size(); ++i) {
    StyledCharacter character = styled[i];
    if (character.code == U'\r') {
      // Looks at the parsed characters, not the raw text, so a tag between CR and LF does not
      // split the pair. CR LF gives one break, CR CR gives two.
      if (i + 1 < styled.size() && styled[i + 1].code == U'\n') continue;  // the LF counts
      character.code = kLineBreak;
    }
    out.push_back(character);
  }
  return out;
}

// These produce no quad but may still move the pen: a no-break space keeps its advance, U+200B and
// U+FEFF have none. Populate applies the same test when requesting glyphs and when emitting them.
bool IsInvisible(char32_t code) {
  return code == kLineBreak || IsTextSpace(code) || code < 0x20 || code == 0x7F || code == U'\u200B' ||
         code == U'\u00A0' || code == U'\uFEFF';
}

// One character measured at one candidate size.
struct Item {
  char32_t code = 0;
  GlyphKey glyph;        // size in pixels
  float advance = 0;     // canvas units
  float kernBefore = 0;  // against the previous character, when both share size and style
};

// A range of Measured::items. Trailing spaces are included in count but not in width.
struct Line {
  int first = 0;
  int count = 0;  // without the line break
  float width = 0;
  int pixelSize = 0;  // the largest on the line
};

// Everything that depends on the candidate size.
struct Measured {
  std::vector<Item> items;
  std::vector<Line> lines;
  std::vector<FontLineMetrics> metrics;  // per line, canvas units
};

// Measures the characters at whatever size it is given and stores no results, so best fit can try
// sizes freely. It holds references: the characters, settings and font must outlive it.
class Layout {
 public:
  // Dereferences the font, so callers must rule out null first.
  Layout(const std::vector<StyledCharacter>& characters, const TextGenerationSettings& settings)
      : characters_(characters), settings_(settings), font_(*settings.font) {
    // At least 1, because MeasureOne divides by it.
    baseSize_ = std::max(1, settings.fontSize);
    pixelsPerUnit_ = settings.pixelsPerUnit > 0.0f ? settings.pixelsPerUnit : 1.0f;
  }

  Measured Measure(int size, bool wrap) const {
    Measured measured;
    measured.items.reserve(characters_.size());
    for (const StyledCharacter& character : characters_)
      measured.items.push_back(MeasureOne(character, size));
    // Must come before the metrics, since a line's height depends on its largest glyph, known only
    // once the line is cut.
    BreakLines(measured, size, wrap);
    for (const Line& line : measured.lines) {
      FontLineMetrics metrics = font_.LineMetrics(line.pixelSize);
      metrics.ascender /= pixelsPerUnit_;
      metrics.descender /= pixelsPerUnit_;
      metrics.lineHeight /= pixelsPerUnit_;
      measured.metrics.push_back(metrics);
    }
    return measured;
  }

  // From the first line's ascender to the bottom of line count - 1's line box.
  float BlockHeight(const Measured& measured, std::size_t count) const {
    if (count == 0) return 0.0f;
    // Spacing stretches only the steps between baselines, not the last line's box. Two lines with
    // ascender 12, line height 16 and spacing 1.5 give 12 + 24 + 16 - 12 = 40.
    float height = measured.metrics[0].ascender;
    for (std::size_t i = 1; i < count; ++i)
      height += measured.metrics[i].lineHeight * settings_.lineSpacing;
    const FontLineMetrics& last = measured.metrics[count - 1];
    return height + last.lineHeight - last.ascender;
  }

  float MaxWidth(const Measured& measured) const {
    float width = 0.0f;
    for (const Line& line : measured.lines)
      width = std::max(width, line.width);
    return width;
  }

  bool Fits(int size) const {
    const Measured measured = Measure(size, settings_.horizontalOverflow == HorizontalWrapMode::Wrap);
    // Width matters even when wrapping, because a single character wider than the rect still gets
    // a line. A word split in the middle counts as fitting.
    return BlockHeight(measured, measured.lines.size()) <= settings_.rect.height + kFitSlack &&
           MaxWidth(measured) <= settings_.rect.width + kFitSlack;
  }

  // Binary search, relying on smaller sizes fitting whenever a larger one does. For 10 to 40 it
  // tries 25, then 33 or 17, and so on, at most 5 layouts for 31 sizes. A maximum below the
  // minimum is raised to it, and best starts at the minimum for the case where nothing fits.
  int BestFitSize() const {
    int low = std::max(1, settings_.resizeTextMinSize);
    int high = std::max(low, settings_.resizeTextMaxSize);
    int best = low;
    while (low <= high) {
      const int middle = low + (high - low) / 2;
      if (Fits(middle)) {
        best = middle;
        low = middle + 1;
      } else {
        high = middle - 1;
      }
    }
    return best;
  }

  // At 1.5 pixels per unit, 10.3 becomes round(15.45) / 1.5 = 10.
  float Snap(float value) const { return std::round(value * pixelsPerUnit_) / pixelsPerUnit_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }

 private:
  Item MeasureOne(const StyledCharacter& character, int size) const {
    Item item;
    item.code = character.code;
    // A <size> tag is relative to the text's own size, so best fit scales tagged words along.
    const float units = character.size > 0 ? static_cast<float>(character.size) * static_cast<float>(size) /
                                                 static_cast<float>(baseSize_)
                                           : static_cast<float>(size);
    // With fontSize 20, a best fit candidate of 30 and a size tag of 10, units is 10 * 30 / 20 =
    // 15; at 2 pixels per unit the glyph is requested at 30 pixels, before clamping.
    item.glyph.size = Font::ClampSize(static_cast<int>(std::lround(units * pixelsPerUnit_)));
    // Tags can add bold or italic to the text's own style but not take them away.
    item.glyph.style = MakeFontStyle(IsBold(settings_.fontStyle) || character.bold,
                                     IsItalic(settings_.fontStyle) || character.italic);
    item.glyph.code = character.code;
    if (character.code == U'\t') {
      // A tab has a fixed width; it does not align to tab stops.
      item.advance = kSpacesPerTab * font_.Advance(U' ', item.glyph.size, item.glyph.style) / pixelsPerUnit_;
    } else if (!(character.code < 0x20 || character.code == 0x7F || character.code == U'\u200B' ||
                 character.code == U'\uFEFF')) {
      // The characters excluded above keep an advance of 0, line breaks among them.
      item.advance = font_.Advance(character.code, item.glyph.size, item.glyph.style) / pixelsPerUnit_;
    }
    return item;
  }

  void BreakLines(Measured& measured, int size, bool wrap) const {
    std::vector<Item>& items = measured.items;
    for (std::size_t i = 1; i < items.size(); ++i) {
      const Item& previous = items[i - 1];
      Item& item = items[i];
      if (previous.glyph.size == item.glyph.size && previous.glyph.style == item.glyph.style &&
          previous.code != kLineBreak && item.code != kLineBreak) {
        // Set before lines are known. WrapEnd, MakeLine and Populate each ignore it for the first
        // item of a line; they must stay in step, or line widths no longer match the pen
        // positions.
        item.kernBefore = font_.Kerning(previous.code, item.code, item.glyph.size) / pixelsPerUnit_;
      }
    }
    const float maxWidth = wrap ? settings_.rect.width : std::numeric_limits<float>::infinity();
    const int defaultPixels =
        Font::ClampSize(static_cast<int>(std::lround(static_cast<float>(size) * pixelsPerUnit_)));
    const int count = static_cast<int>(items.size());
    int paragraph = 0;
    // The <= lets a text ending in a break yield a final empty line: for "a" plus LF, count is 2
    // and the pass at paragraph 2 adds it.
    while (paragraph <= count) {
      int end = paragraph;
      while (end < count && items[static_cast<std::size_t>(end)].code != kLineBreak)
        ++end;
      int start = paragraph;
      // A paragraph always yields at least one line, so an empty one keeps its height.
      do {
        const int next = wrap ? WrapEnd(items, start, end, maxWidth) : end;
        measured.lines.push_back(MakeLine(items, start, next, defaultPixels));
        start = next;
      } while (start < end);
      paragraph = end + 1;
      if (end == count) break;
    }
    // The loop gives even an empty text one line; removing it makes its height 0.
    if (count == 0) measured.lines.clear();
  }

  // Where the line starting at start must end for it to fit maxWidth.
  static int WrapEnd(const std::vector<Item>& items, int start, int end, float maxWidth) {
    float width = 0.0f;
    int lastBreak = -1;
    for (int j = start; j < end; ++j) {
      const Item& item = items[static_cast<std::size_t>(j)];
      // With characters 10 wide and maxWidth 45, "ab cde" records a break at index 3, overflows at
      // d (50) and returns 3, so the next line starts with c.
      if (j > start && CanBreakBetween(items[static_cast<std::size_t>(j) - 1].code, item.code)) lastBreak = j;
      const float widened = width + (j > start ? item.kernBefore : 0.0f) + item.advance;
      // Trailing spaces may hang past the edge; they never push a line over.
      if (!IsTextSpace(item.code) && widened > maxWidth + kFitSlack && j > start) {
        // Either result is greater than start, so each line takes at least one character and the
        // loop in BreakLines ends.
        return lastBreak > start ? lastBreak : j;
      }
      width = widened;
    }
    return end;
  }

  static Line MakeLine(const std::vector<Item>& items, int first, int end, int defaultPixels) {
    Line line;
    line.first = first;
    line.count = end - first;
    int visibleEnd = end;
    while (visibleEnd > first && IsTextSpace(items[static_cast<std::size_t>(visibleEnd) - 1].code))
      --visibleEnd;
    line.pixelSize = 0;
    for (int j = first; j < end; ++j) {
      const Item& item = items[static_cast<std::size_t>(j)];
      // Trailing spaces count here, so a space in a larger size raises the line height though it
      // adds no width.
      line.pixelSize = std::max(line.pixelSize, item.glyph.size);
      if (j < visibleEnd) line.width += (j > first ? item.kernBefore : 0.0f) + item.advance;
    }
    // An empty line has no glyph to take a size from, so it gets that of untagged text.
    if (line.pixelSize == 0) line.pixelSize = defaultPixels;
    return line;
  }

  const std::vector<StyledCharacter>& characters_;
  const TextGenerationSettings& settings_;
  Font& font_;
  int baseSize_ = 1;
  float pixelsPerUnit_ = 1.0f;
};

Color32 CharacterColor(const StyledCharacter& character, Color32 base) {
  if (!character.color) return base;
  Color32 color = *character.color;
  // Multiplies the alphas as fractions of 255, rounding to nearest: 127 and 128 give (16256 + 127)
  // / 255 = 64, where plain division gives 63.
  color.a = static_cast<std::uint8_t>((static_cast<int>(color.a) * static_cast<int>(base.a) + 127) / 255);
  return color;
}

}  // namespace

void TextGenerator::Clear() {
  vertices_.clear();
  lines_.clear();
  characterCount_ = 0;
  fontSizeUsed_ = 0;
}

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
  return Populate(DecodeUtf8(text), settings);
}

bool TextGenerator::Populate(std::u32string_view text, const TextGenerationSettings& settings) {
  // Done before the font check, so a failed call leaves no quads from the previous layout.
  Clear();
  if (settings.font == nullptr) return false;
  const std::vector<StyledCharacter> characters = DisplayedCharacters(text, settings.richText);
  characterCount_ = static_cast<int>(characters.size());
  const Layout layout(characters, settings);
  fontSizeUsed_ = settings.resizeTextForBestFit ? layout.BestFitSize() : std::max(1, settings.fontSize);
  const Measured measured =
      layout.Measure(fontSizeUsed_, settings.horizontalOverflow == HorizontalWrapMode::Wrap);
  const Rect& rect = settings.rect;

  std::size_t kept = measured.lines.size();
  if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
    // Lines are dropped from the end whatever the alignment; if even the first is too tall, none
    // remain.
    while (kept > 0 && layout.BlockHeight(measured, kept) > rect.height + kFitSlack)
      --kept;
  }
  const float blockHeight = std::max(0.0f, layout.BlockHeight(measured, kept));
  // Relies on TextAnchor being numbered row by row: MiddleRight is 5, so row is 5 / 3 = 1 and
  // column 5 % 3 = 2.
  const int anchor = static_cast<int>(settings.alignment);
  const int row = anchor / 3;     // 0 upper, 1 middle, 2 lower
  const int column = anchor % 3;  // 0 left, 1 center, 2 right
  // Y grows upwards. A middle-aligned block of 120 in a rect of 100 starts at YMax + 10 and spills
  // equally past both edges.
  const float blockTop = row == 0   ? rect.YMax()
                         : row == 1 ? rect.YMax() - (rect.height - blockHeight) * 0.5f
                                    : rect.YMin() + blockHeight;

  std::vector<GlyphKey> wanted;
  for (std::size_t i = 0; i < kept; ++i) {
    const Line& line = measured.lines[i];
    for (int j = line.first; j < line.first + line.count; ++j) {
      const Item& item = measured.items[static_cast<std::size_t>(j)];
      if (!IsInvisible(item.code)) wanted.push_back(item.glyph);
    }
  }
  // Requested together before any lookup, because an atlas rebuild during the loop below would
  // leave quads already made with outdated coordinates.
  settings.font->RequestCharacters(wanted);

  const Color32 baseColor = Color32::FromColor(settings.color);
  float baseline = blockTop;
  for (std::size_t i = 0; i < kept; ++i) {
    const Line& line = measured.lines[i];
    const FontLineMetrics& metrics = measured.metrics[i];
    baseline -= i == 0 ? metrics.ascender : metrics.lineHeight * settings.lineSpacing;
    TextLineInfo info;
    info.firstCharacter = line.first;
    info.characterCount = line.count;
    info.width = line.width;
    info.height = metrics.lineHeight;
    // Only the stored value is snapped; the running baseline stays exact so rounding does not add
    // up. With steps of 10.4 at one pixel per unit, lines fall at 10 and 21, not 10 and 20.
    info.baseline = layout.Snap(baseline);
    info.top = info.baseline + metrics.ascender;
    info.x = layout.Snap(column == 0   ? rect.XMin()
                         : column == 1 ? rect.XMin() + (rect.width - line.width) * 0.5f
                                       : rect.XMax() - line.width);
    lines_.push_back(info);

    const float toUnits = 1.0f / layout.PixelsPerUnit();
    float pen = info.x;
    for (int j = line.first; j < line.first + line.count; ++j) {
      const Item& item = measured.items[static_cast<std::size_t>(j)];
      if (j > line.first) pen += item.kernBefore;
      if (!IsInvisible(item.code)) {
        const std::optional<GlyphInfo> glyph =
            settings.font->GetCharacterInfo(item.code, item.glyph.size, item.glyph.style);
        // A glyph the font lacks or that has nothing to draw gets no quad, yet the pen still
        // advances past it.
        if (glyph && glyph->Visible()) {
          const Color32 color = CharacterColor(characters[static_cast<std::size_t>(j)], baseColor);
          const float left = pen + glyph->minX * toUnits;
          const float right = pen + glyph->maxX * toUnits;
          const float bottom = info.baseline + glyph->minY * toUnits;
          const float top = info.baseline + glyph->maxY * toUnits;
          const auto vertex = [&](float x, float y, Vector2 uv) {
            UIVertex made;
            made.position = {x, y, 0.0f};
            made.color = color;
            made.uv0 = uv;
            return made;
          };
          // Each glyph must add exactly four vertices, since QuadCount divides their number by 4.
          vertices_.push_back(vertex(left, bottom, glyph->uvMin));
          vertices_.push_back(vertex(left, top, {glyph->uvMin.x, glyph->uvMax.y}));
          vertices_.push_back(vertex(right, top, glyph->uvMax));
          vertices_.push_back(vertex(right, bottom, {glyph->uvMax.x, glyph->uvMin.y}));
        }
      }
      pen += item.advance;
    }
  }
  return true;
}

float TextGenerator::PreferredWidth(std::u32string_view text, const TextGenerationSettings& settings) {
  if (settings.font == nullptr) return 0.0f;
  const std::vector<StyledCharacter> characters = DisplayedCharacters(text, settings.richText);
  const Layout layout(characters, settings);
  // With wrapping off the rect plays no part, and the widest paragraph decides.
  return layout.MaxWidth(layout.Measure(std::max(1, settings.fontSize), false));
}

float TextGenerator::PreferredHeight(std::u32string_view text, const TextGenerationSettings& settings) {
  if (settings.font == nullptr) return 0.0f;
  const std::vector<StyledCharacter> characters = DisplayedCharacters(text, settings.richText);
  const Layout layout(characters, settings);
  // Reads only the rect's width, and only when wrapping, so the result may exceed the rect's
  // height.
  const Measured measured =
      layout.Measure(std::max(1, settings.fontSize), settings.horizontalOverflow == HorizontalWrapMode::Wrap);
  return std::max(0.0f, layout.BlockHeight(measured, measured.lines.size()));
}

}  // namespace Engine
