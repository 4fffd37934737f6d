#pragma once
// Text: a graphic that draws a string with a font, laid out in its RectTransform (see
// engine/ui/text_generator.h for the layout rules and engine/ui/rich_text.h for the markup).
// One quad per visible glyph; spaces and line breaks draw nothing.
//
// Fields a template may set: "text", "font" (a font resource path; none: Font::Default()),
// "fontSize" (default 14), "fontStyle" (Normal, Bold, Italic, BoldAndItalic), "alignment"
// (UpperLeft ... LowerRight), "lineSpacing" (default 1), "horizontalOverflow" (Wrap, Overflow),
// "verticalOverflow" (Truncate, Overflow), "resizeTextForBestFit", "resizeTextMinSize" (10),
// "resizeTextMaxSize" (40), "supportRichText" (default true), plus Graphic's.
//
// Glyphs are rasterised at fontSize times the canvas's scale factor, so text stays sharp on
// scaled canvases. When the font's atlas is rebuilt (it grew, or started over) every enabled
// text of that font rebuilds itself. A text whose font cannot be found draws nothing and says
// so once in the log.

#include <string>
#include <string_view>

#include "engine/events/delegate.h"
#include "engine/object/component_registry.h"
#include "engine/resources/resource_ref.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_generator.h"

namespace Engine {

class Text : public Graphic {
  ENGINE_COMPONENT(Text)

 public:
  static void Describe(ComponentDescriptor<Text>& d);

  Text() = default;
  // A copy keeps the settings; its glyphs are laid out afresh.
  Text(const Text& other);
  ~Text() override;

  // --- Content ---
  const std::string& GetText() const { return text_; }
  // UTF-8; invalid bytes show as U+FFFD (logged).
  void SetText(std::string text);

  // --- Font ---
  // The font drawn with: the one set in code, else the one the "font" path names, else the
  // default font; null when none of them can be loaded.
  Font* GetFont() const;
  // Not owned: the font must outlive the text's use of it. Null goes back to the font path or
  // the default.
  void SetFont(Font* font);
  // A font among the resources ("Fonts/Title"); an empty path means the default font.
  void SetFontPath(std::string path);
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size);
  FontStyle GetFontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style);

  // --- Layout ---
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment);
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode mode);
  bool ResizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool bestFit);
  int ResizeTextMinSize() const { return minSize_; }
  void SetResizeTextMinSize(int size);
  int ResizeTextMaxSize() const { return maxSize_; }
  void SetResizeTextMaxSize(int size);
  bool SupportRichText() const { return richText_; }
  void SetSupportRichText(bool richText);

  // --- Measures for layout ---
  // The width the text needs unwrapped and the height it needs wrapped at the rect's width, at
  // fontSize (the layout system sizes texts by these).
  float PreferredWidth() const;
  float PreferredHeight() const;
  // The settings the mesh is (or would be) generated with for a rect of this size.
  TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
  // The layout of the last mesh build: lines, quads, the size best fit chose.
  const TextGenerator& CachedTextGenerator() const { return generator_; }
  // Visible glyphs of the last build: the quads the mesh starts with, before effects.
  int VisibleGlyphCount() const { return generator_.QuadCount(); }

 protected:
  void OnPopulateMesh(VertexHelper& vertices) override;
  Texture2D* OwnTexture() const override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Changed();  // content or layout: new mesh and new preferred size
  void SetFontReference(ResourceRef<Font> font);
  void OnFontTextureRebuilt(const Font& font);
  float PixelsPerUnit() const;

  std::string text_;
  Font* font_ = nullptr;  // set in code; wins over fontPath_
  ResourceRef<Font> fontPath_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1.0f;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  bool bestFit_ = false;
  int minSize_ = 10;
  int maxSize_ = 40;
  bool richText_ = true;

  TextGenerator generator_;
  CallbackToken rebuiltToken_ = 0;
  bool populating_ = false;
  mutable bool reportedNoFont_ = false;
};

}  // namespace Engine
