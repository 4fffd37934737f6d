#include "engine/ui/input_caret.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/object/scene_object.h"
#include "engine/runtime.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "engine/ui/text_generator.h"
#include "engine/ui/text_utf8.h"

namespace Engine {
namespace {

constexpr const char* kCaretObjectName = "Caret";
constexpr int kSpacesPerTab = 4;  // as the text layout counts a tab

// Where the bar goes, in the text's local space.
struct CaretBox {
  float x = 0.0f;
  float bottom = 0.0f;
  float top = 0.0f;
};

// The pen advance of one character in canvas units, by the text layout's rules.
float AdvanceOf(const Font& font, char32_t code, int pixels, FontStyle style, float pixelsPerUnit) {
  if (code == U'\t') return kSpacesPerTab * font.Advance(U' ', pixels, style) / pixelsPerUnit;
  if (code < 0x20 || code == 0x7F || code == U'\u200B' || code == U'\uFEFF') return 0.0f;
  return font.Advance(code, pixels, style) / pixelsPerUnit;
}

// The line box an empty text would have: one line of no width, placed by the alignment as the
// text layout places a block.
CaretBox EmptyLineBox(const TextGenerationSettings& settings, const Font& font, int pixels,
                      float pixelsPerUnit) {
  const FontLineMetrics metrics = font.LineMetrics(pixels);
  const float ascender = metrics.ascender / pixelsPerUnit;
  const float lineHeight = metrics.lineHeight / pixelsPerUnit;
  const Rect& rect = settings.rect;
  const int anchor = static_cast<int>(settings.alignment);
  const int row = anchor / 3;
  const int column = anchor % 3;
  const float blockTop = row == 0   ? rect.YMax()
                         : row == 1 ? rect.YMax() - (rect.height - lineHeight) * 0.5f
                                    : rect.YMin() + lineHeight;
  const auto snap = [pixelsPerUnit](float value) {
    return std::round(value * pixelsPerUnit) / pixelsPerUnit;
  };
  const float top = snap(blockTop - ascender) + ascender;
  const float x = snap(column == 0 ? rect.XMin() : column == 1 ? rect.Center().x : rect.XMax());
  return {x, top - lineHeight, top};
}

std::optional<CaretBox> LocateCaret(const Text& text, int index) {
  TextGenerationSettings settings = text.GetGenerationSettings(text.GetRectTransform().GetRect().Size());
  settings.rect = text.GetPixelAdjustedRect();  // what the text lays itself out in
  if (settings.font == nullptr) return std::nullopt;
  const Font& font = *settings.font;
  // A layout of its own rather than the text's last one, which may predate this frame's edit.
  const std::u32string shown = DecodeUtf8(text.GetText());
  TextGenerator generator;
  if (!generator.Populate(std::u32string_view(shown), settings)) return std::nullopt;
  const float pixelsPerUnit = settings.pixelsPerUnit > 0.0f ? settings.pixelsPerUnit : 1.0f;
  const int pixels = Font::ClampSize(
      static_cast<int>(std::lround(static_cast<float>(generator.FontSizeUsedForBestFit()) * pixelsPerUnit)));
  const std::vector<TextLineInfo>& lines = generator.Lines();
  if (lines.empty()) return EmptyLineBox(settings, font, pixels, pixelsPerUnit);

  index = std::clamp(index, 0, static_cast<int>(shown.size()));
  const TextLineInfo* line = &lines.front();
  for (const TextLineInfo& candidate : lines) {
    if (candidate.firstCharacter <= index) line = &candidate;
  }
  // An index on a line truncation dropped stays at the end of the last line kept.
  const int end = std::min(index, line->firstCharacter + line->characterCount);
  const FontStyle style = text.GetFontStyle();
  float pen = line->x;
  for (int i = line->firstCharacter; i < end; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (i > line->firstCharacter) pen += font.Kerning(shown[at - 1], shown[at], pixels) / pixelsPerUnit;
    pen += AdvanceOf(font, shown[at], pixels, style, pixelsPerUnit);
  }
  return CaretBox{pen, line->top - line->height, line->top};
}

}  // namespace

void InputCaret::Describe(ComponentDescriptor<InputCaret>& d) {
  d.Inherit<Graphic>();
}

InputCaret::InputCaret() {
  SetRaycastTarget(false);  // a press on the caret is a press on the field
}

InputCaret* InputCaret::FindOrCreate(Text& text) {
  SceneObject& owner = text.GetSceneObject();
  if (SceneObject* existing = owner.Find(kCaretObjectName)) {
    if (auto* caret = existing->GetComponent<InputCaret>()) return caret;
  }
  SceneObject* object = owner.GetRuntime().CreateObject(kCaretObjectName, TransformKind::Rect);
  object->SetParent(&owner, false);
  RectTransform* rect = object->GetRectTransform();
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  return object->AddComponent<InputCaret>();
}

Text* InputCaret::MarkedText() const {
  const SceneObject* parent = GetSceneObject().Parent();
  return parent != nullptr ? parent->GetComponent<Text>() : nullptr;
}

void InputCaret::SetShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  SetVerticesDirty();
}

void InputCaret::SetCharacterIndex(int index) {
  if (index == characterIndex_) return;
  characterIndex_ = index;
  SetVerticesDirty();
}

void InputCaret::SetWidth(float width) {
  if (width == width_) return;
  width_ = width;
  SetVerticesDirty();
}

void InputCaret::OnPopulateMesh(VertexHelper& vertices) {
  vertices.Clear();
  const Text* text = MarkedText();
  if (!shown_ || text == nullptr || width_ <= 0.0f) return;
  const std::optional<CaretBox> box = LocateCaret(*text, characterIndex_);
  if (!box) return;
  // Both rects cover the same area (the caret is stretched over the text), so the spaces differ
  // only by where each pivot puts the origin.
  const Vector2 shift = GetRectTransform().GetRect().Min() - text->GetRectTransform().GetRect().Min();
  const float left = box->x + shift.x;
  const float right = left + width_;
  const float bottom = box->bottom + shift.y;
  const float top = box->top + shift.y;
  const Color32 color = VertexColor();
  const auto vertex = [&](float x, float y, Vector2 uv) {
    UIVertex made;
    made.position = {x, y, 0.0f};
    made.color = color;
    made.uv0 = uv;
    return made;
  };
  vertices.AddUIVertexQuad({vertex(left, bottom, {0.0f, 0.0f}), vertex(left, top, {0.0f, 1.0f}),
                            vertex(right, top, {1.0f, 1.0f}), vertex(right, bottom, {1.0f, 0.0f})});
}

}  // namespace Engine
