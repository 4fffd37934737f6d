/*
 * Checks the Text component end to end: glyph quads, layout inside the rect, dirty flags, atlas
 * events, the missing font report, preferred sizes and registered field names. A test builds a
 * label through MakeText, then either calls Rebuild directly to look at the mesh, or lets
 * Canvas::ForceUpdateCanvases do the rebuild when the dirty flags are the subject. The default
 * font settings are static state shared between tests, so a test that changes them has to put them
 * back.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log.h"
#include "engine/object/component_registry.h"
#include "engine/ui/text_components.h"
#include "engine/ui/ui_test_scene.h"

namespace Engine {
namespace {

class TextTest : public ::testing::Test {
 protected:
  // The body runs before the members are destroyed, so Screen is reset while the runtime and its
  // canvas still exist.
  ~TextTest() override { Screen::Reset(); }

  // Font size 20 is relied on further down: the test for equal values sets 20 again and expects no
  // rebuild.
  Text* MakeText(const std::string& content, Rect placement = {0, 0, 200, 100}) {
    Text* text =
        Testing::MakeRect(runtime_, "Label", &canvas_->GetSceneObject(), placement)->AddComponent<Text>();
    text->SetText(content);
    text->SetFontSize(20);
    return text;
  }

  // Must stay declared before canvas_, whose initializer already uses it; members are initialized
  // in declaration order.
  Runtime runtime_;
  Canvas* canvas_ = Testing::MakeCanvas(runtime_, "Canvas", 800, 600);
};

// The space and the line break give no quad: 4 glyphs in the first line and 5 in the second make
// 9. At 4 vertices and 6 indices a quad that is 36 and 54.
TEST_F(TextTest, DrawsOneQuadPerVisibleGlyphWithTheFontAtlas) {
  Text* text = MakeText("Hi 你好\nthere");
  ASSERT_NE(text->GetFont(), nullptr);
  text->Rebuild();
  EXPECT_EQ(text->VisibleGlyphCount(), 9);
  EXPECT_EQ(text->Mesh().vertices.size(), 36u);
  EXPECT_EQ(text->Mesh().indices.size(), 54u);
  EXPECT_EQ(text->MainTexture(), text->GetFont()->Texture().get());
}

TEST_F(TextTest, LaysOutAroundThePivotInLocalSpace) {
  const struct { Vector2 pivot; } cases[] = {{{0.0f, 0.0f}}, {{0.5f, 0.5f}}, {{1.0f, 1.0f}}, {{0.0f, 1.0f}}};
  for (const auto& c : cases) {
    Text* text = MakeText("Wide enough text");
    text->GetRectTransform().SetPivot(c.pivot);
    text->Rebuild();
    const Rect rect = text->GetRectTransform().GetRect();
    // With an empty mesh the loop below would check no bounds at all, so the test stops here.
    ASSERT_FALSE(text->Mesh().vertices.empty());
    // Both start values lie far outside the rect, so the first vertex replaces them.
    float minX = 1e9f;
    float maxY = -1e9f;
    for (const UIVertex& vertex : text->Mesh().vertices) {
      minX = std::min(minX, vertex.position.x);
      maxY = std::max(maxY, vertex.position.y);
      // The slack of one unit lets a glyph's quad reach slightly over the rect's edge without
      // failing.
      EXPECT_GE(vertex.position.x, rect.XMin() - 1.0f);
      EXPECT_LE(vertex.position.x, rect.XMax() + 1.0f);
      EXPECT_LE(vertex.position.y, rect.YMax() + 1.0f);
      EXPECT_GE(vertex.position.y, rect.YMin() - 1.0f);
    }
    // Upper left: the first glyph hugs the left edge and the tallest the top.
    EXPECT_NEAR(minX, rect.XMin(), 3.0f) << c.pivot.x << "," << c.pivot.y;
    EXPECT_NEAR(maxY, rect.YMax(), 6.0f) << c.pivot.x << "," << c.pivot.y;
  }
}

// The dirty flag must be cleared by a canvas update before each check; otherwise a flag left from
// an earlier change would hide whether the latest setter raised it.
TEST_F(TextTest, ChangesRebuildTheMeshAndEqualValuesDoNot) {
  Text* text = MakeText("abc");
  Canvas::ForceUpdateCanvases();
  EXPECT_FALSE(text->IsVerticesDirty());
  text->SetText("abc");
  text->SetFontSize(20);
  EXPECT_FALSE(text->IsVerticesDirty());
  text->SetText("abcd");
  EXPECT_TRUE(text->IsVerticesDirty());
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(text->VisibleGlyphCount(), 4);
  text->SetAlignment(TextAnchor::MiddleCenter);
  EXPECT_TRUE(text->IsVerticesDirty());
}

TEST_F(TextTest, AFontAtlasRebuildRebuildsTheTextsUsingThatFont) {
  Text* text = MakeText("abc");
  Canvas::ForceUpdateCanvases();
  ASSERT_FALSE(text->IsVerticesDirty());
  auto other = Font::FromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  ASSERT_NE(other, nullptr);
  // The event is static and passes the font concerned, so each text has to compare it with its own
  // font. Raising it by hand avoids having to fill an atlas until it really rebuilds.
  Font::TextureRebuilt().Invoke(*other);
  EXPECT_FALSE(text->IsVerticesDirty()) << "another font's atlas";
  Font::TextureRebuilt().Invoke(*text->GetFont());
  EXPECT_TRUE(text->IsVerticesDirty());
  EXPECT_TRUE(text->IsMaterialDirty()) << "the texture may be a new one";

  // A disabled text no longer listens.
  Canvas::ForceUpdateCanvases();
  text->SetEnabled(false);
  Font::TextureRebuilt().Invoke(*text->GetFont());
  text->SetEnabled(true);
  Canvas::ForceUpdateCanvases();
  EXPECT_FALSE(text->IsVerticesDirty());
}

TEST_F(TextTest, ATextWithoutAnyFontDrawsNothingAndSaysSoOnce) {
  // Capturing starts before the first Rebuild, so the one report expected from the two rebuilds is
  // among the captured lines.
  LogCapture log;
  Font::SetDefaultFontFile("/nonexistent/font.ttf");
  Font::SetDefaultFallbackFiles({});
  Text* text = MakeText("abc");
  text->Rebuild();
  text->SetText("abcd");
  text->Rebuild();
  EXPECT_TRUE(text->Mesh().vertices.empty());
  EXPECT_EQ(text->MainTexture(), nullptr);
  int reports = 0;
  // The comparison adds 1 for a matching line and 0 for others, which makes this a count and not
  // just a found flag.
  for (const LogLine& line : log.Lines())
    reports += line.text.find("has no font") != std::string::npos;
  EXPECT_EQ(reports, 1);
  // Reached even when a check above fails, because EXPECT, unlike ASSERT, does not leave the
  // function.
  Font::SetDefaultFontFile({});
  Font::SetDefaultFallbackFiles({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
}

TEST_F(TextTest, PreferredSizeFollowsTheText) {
  // The rect is only 60 wide so that the longer text has to wrap, which is what raises the
  // preferred height.
  Text* text = MakeText("short", {0, 0, 60, 100});
  const float shortWidth = text->PreferredWidth();
  const float oneLine = text->PreferredHeight();
  text->SetText("a much longer piece of text");
  EXPECT_GT(text->PreferredWidth(), shortWidth);
  EXPECT_GT(text->PreferredHeight(), oneLine) << "wrapped at the rect's width";
}

TEST_F(TextTest, RegistrationNamesTextAndItsEffectsForTemplates) {
  RegisterUiTextComponents();
  const ComponentRegistry& registry = ComponentRegistry::Global();
  const struct {
    const char* className;
    std::vector<const char*> fields;
  } cases[] = {
      {"Text",
       {"text", "font", "fontSize", "fontStyle", "alignment", "lineSpacing", "horizontalOverflow",
        "verticalOverflow", "resizeTextForBestFit", "resizeTextMinSize", "resizeTextMaxSize",
        "supportRichText", "color"}},
      {"Shadow", {"effectColor", "effectDistance", "useGraphicAlpha"}},
      {"Outline", {"effectColor", "effectDistance", "useGraphicAlpha"}},
      {"Bevel", {"highlightColor", "shadowColor", "bevelDistance", "useGraphicAlpha"}},
      {"Gradient", {"startColor", "endColor", "direction", "perCharacter"}},
      {"OverlayTexture", {"sprite", "mode", "tiling", "offset"}},
      {"TextDepth", {"depthColor", "farColor", "depthOffset", "layers", "useGraphicAlpha"}},
      {"CharacterLimit", {"maxCharacters"}},
  };
  for (const auto& c : cases) {
    const ComponentClass* described = registry.Find(c.className);
    // A missing component ends the test, since the loop below dereferences the pointer. A missing
    // field is only an EXPECT, so one run lists all missing fields of a component.
    ASSERT_NE(described, nullptr) << c.className;
    for (const char* field : c.fields)
      EXPECT_NE(described->FindField(field), nullptr) << c.className << "." << field;
  }
}

}  // namespace
}  // namespace Engine
