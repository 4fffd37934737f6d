/*
 * Keeps the settings of a piece of text and turns them into quads of its font's texture. Setters
 * do nothing for an unchanged value and otherwise mark what must be rebuilt; OnPopulateMesh later
 * hands the settings to the generator and copies its quads out. While enabled, the text listens
 * for font texture rebuilds, since these make the coordinates in its mesh stale.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_utf8.h"

namespace Engine {

// Entries given as Property run the setters, so the font size and both best-fit bounds are clamped
// while a template is read.
void Text::Describe(ComponentDescriptor<Text>& d) {
  d.Inherit<Graphic>()
      .Property("text", &Text::SetText)
      .Property("font", &Text::SetFontReference)
      .Property("fontSize", &Text::SetFontSize)
      // Enums are read straight into their members (a field is what carries the value names);
      // OnEnable rebuilds after a template is read in any case.
      .Field("fontStyle", &Text::fontStyle_,
             {{"Normal", FontStyle::Normal},
              {"Bold", FontStyle::Bold},
              {"Italic", FontStyle::Italic},
              {"BoldAndItalic", FontStyle::BoldAndItalic}})
      .Field("alignment", &Text::alignment_, kTextAnchorNames)
      .Property("lineSpacing", &Text::SetLineSpacing)
      .Field("horizontalOverflow", &Text::horizontalOverflow_,
             {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}})
      .Field("verticalOverflow", &Text::verticalOverflow_,
             {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}})
      .Property("resizeTextForBestFit", &Text::SetResizeTextForBestFit)
      .Property("resizeTextMinSize", &Text::SetResizeTextMinSize)
      .Property("resizeTextMaxSize", &Text::SetResizeTextMaxSize)
      .Property("supportRichText", &Text::SetSupportRichText);
}

// rebuiltToken_ is left out on purpose: with a copied token, destroying the copy would remove the
// original's subscription. The copy subscribes in its own OnEnable. A new setting must be added to
// this list or copies lose it.
Text::Text(const Text& other)
    : Graphic(other),
      text_(other.text_),
      font_(other.font_),
      fontPath_(other.fontPath_),
      fontSize_(other.fontSize_),
      fontStyle_(other.fontStyle_),
      alignment_(other.alignment_),
      lineSpacing_(other.lineSpacing_),
      horizontalOverflow_(other.horizontalOverflow_),
      verticalOverflow_(other.verticalOverflow_),
      bestFit_(other.bestFit_),
      minSize_(other.minSize_),
      maxSize_(other.maxSize_),
      richText_(other.richText_) {}

// The subscribed callback holds this, so it must not outlive the object. A token of 0 means not
// subscribed.
Text::~Text() {
  if (rebuiltToken_ != 0) Font::TextureRebuilt().Remove(rebuiltToken_);
}

// For settings that can alter the text's size as well as its quads.
void Text::Changed() {
  SetVerticesDirty();
  SetLayoutDirty();
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

// A font set directly wins over the referenced one, and the default font comes last. The error is
// logged once, not on every rebuild, until SetFontReference takes a different reference.
Font* Text::GetFont() const {
  if (font_ != nullptr) return font_;
  if (fontPath_.IsSet()) {
    if (Font* loaded = fontPath_.Get()) return loaded;
  }
  Font* fallback = Font::Default();
  if (fallback == nullptr && !reportedNoFont_) {
    reportedNoFont_ = true;
    Log::Error("[Text] '{}' has no font to draw with; it stays empty", Name());
  }
  return fallback;
}

// Another font can bring another texture, so more than vertices and layout is marked. Null hands
// the choice back to the reference or the default font.
void Text::SetFont(Font* font) {
  if (font == font_) return;
  font_ = font;
  SetAllDirty();
}

void Text::SetFontPath(std::string path) {
  SetFontReference(ResourceRef<Font>(std::move(path)));
}

void Text::SetFontReference(ResourceRef<Font> font) {
  if (font == fontPath_) return;
  fontPath_ = std::move(font);
  reportedNoFont_ = false;
  SetAllDirty();
}

void Text::SetFontSize(int size) {
  // Clamped before the comparison, so an out-of-range size that ends at the current one causes no
  // rebuild.
  size = Font::ClampSize(size);
  if (size == fontSize_) return;
  fontSize_ = size;
  Changed();
}

void Text::SetFontStyle(FontStyle style) {
  if (style == fontStyle_) return;
  fontStyle_ = style;
  Changed();
}

// Only the vertices are marked: alignment moves the lines inside the rect and asks for no new
// layout.
void Text::SetAlignment(TextAnchor alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing) {
  if (spacing == lineSpacing_) return;
  lineSpacing_ = spacing;
  Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  if (mode == horizontalOverflow_) return;
  horizontalOverflow_ = mode;
  Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
  if (mode == verticalOverflow_) return;
  verticalOverflow_ = mode;
  Changed();
}

void Text::SetResizeTextForBestFit(bool bestFit) {
  if (bestFit == bestFit_) return;
  bestFit_ = bestFit;
  Changed();
}

void Text::SetResizeTextMinSize(int size) {
  size = Font::ClampSize(size);
  if (size == minSize_) return;
  minSize_ = size;
  Changed();
}

void Text::SetResizeTextMaxSize(int size) {
  size = Font::ClampSize(size);
  if (size == maxSize_) return;
  maxSize_ = size;
  Changed();
}

void Text::SetSupportRichText(bool richText) {
  if (richText == richText_) return;
  richText_ = richText;
  Changed();
}

// The result is above 0 in every case; no canvas, or a scale of 0 or less, counts as 1.
float Text::PixelsPerUnit() const {
  const Canvas* canvas = GetCanvas();
  const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
  return scale > 0.0f ? scale : 1.0f;
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
  TextGenerationSettings settings;
  settings.font = GetFont();
  settings.fontSize = fontSize_;
  settings.fontStyle = fontStyle_;
  settings.lineSpacing = lineSpacing_;
  settings.richText = richText_;
  settings.alignment = alignment_;
  settings.horizontalOverflow = horizontalOverflow_;
  settings.verticalOverflow = verticalOverflow_;
  settings.resizeTextForBestFit = bestFit_;
  settings.resizeTextMinSize = minSize_;
  settings.resizeTextMaxSize = maxSize_;
  settings.color = GetColor();
  // Laid out around the pivot, as the rect sits in local space.
  const Vector2 pivot = GetRectTransform().Pivot();
  // With pivot (0.5, 0) and extents 200 x 100 the rect starts at (-100, 0), so local 0, 0 falls on
  // the pivot.
  settings.rect = Rect{-pivot.x * extents.x, -pivot.y * extents.y, extents.x, extents.y};
  settings.pixelsPerUnit = PixelsPerUnit();
  return settings;
}

float Text::PreferredWidth() const {
  const TextGenerationSettings settings = GetGenerationSettings(GetRectTransform().GetRect().Size());
  return TextGenerator::PreferredWidth(DecodeUtf8(text_), settings);
}

// The settings carry the rect's present size, so the height is asked for the width the text has
// now.
float Text::PreferredHeight() const {
  const TextGenerationSettings settings = GetGenerationSettings(GetRectTransform().GetRect().Size());
  return TextGenerator::PreferredHeight(DecodeUtf8(text_), settings);
}

void Text::OnPopulateMesh(VertexHelper& vertices) {
  // Cleared first, so a layout that fails leaves an empty mesh and not the old text.
  vertices.Clear();
  TextGenerationSettings settings = GetGenerationSettings(GetRectTransform().GetRect().Size());
  // Drawing uses the pixel-adjusted rect in place of the plain one that the preferred sizes are
  // measured with.
  settings.rect = GetPixelAdjustedRect();
  // Our own request may rebuild the atlas; this build already has the new coordinates, so the
  // notice must not queue a second build.
  populating_ = true;
  const bool laidOut = generator_.Populate(text_, settings);
  populating_ = false;
  if (!laidOut) return;
  const std::vector<UIVertex>& quads = generator_.Vertices();
  // Four vertices make one quad. The bound i + 3 skips an incomplete last group: 8 vertices give
  // quads at 0 and 4, 6 give only the one at 0.
  for (std::size_t i = 0; i + 3 < quads.size(); i += 4) {
    vertices.AddUIVertexQuad({quads[i], quads[i + 1], quads[i + 2], quads[i + 3]});
  }
}

Texture2D* Text::OwnTexture() const {
  const Font* font = GetFont();
  return font != nullptr ? font->Texture().get() : nullptr;
}

void Text::OnEnable() {
  Graphic::OnEnable();
  // The check keeps a single subscription, as a second Add would overwrite the only token that can
  // remove the first.
  if (rebuiltToken_ == 0) {
    rebuiltToken_ = Font::TextureRebuilt().Add([this](const Font& font) { OnFontTextureRebuilt(font); });
  }
}

void Text::OnDisable() {
  if (rebuiltToken_ != 0) Font::TextureRebuilt().Remove(rebuiltToken_);
  // Set to 0 so that the next OnEnable subscribes again and the destructor does not remove the
  // token twice.
  rebuiltToken_ = 0;
  Graphic::OnDisable();
}

void Text::OnFontTextureRebuilt(const Font& font) {
  // Compared with GetFont and not font_, so texts drawing with a referenced or default font react
  // too.
  if (populating_ || &font != GetFont()) return;
  // New coordinates for the mesh, and possibly a new texture object for the batches.
  SetVerticesDirty();
  SetMaterialDirty();
}

}  // namespace Engine
