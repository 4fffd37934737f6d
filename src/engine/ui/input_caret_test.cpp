/*
 * Drives a text field on a 200 by 40 label and compares the quad its caret draws with the text
 * layout's own measurements. A test sets text and focus, runs a frame so that the canvas rebuilds
 * the meshes, then reads the quad back in the label's local space, where it compares directly with
 * line positions and run widths. Focus has to come before any reading, since an unfocused field
 * has no caret or a hidden one. The blink tests steer time through the seconds they hand to each
 * frame.
 */
#include "engine/ui/input_caret.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/time/time.h"
#include "engine/ui/font.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/text_generator.h"
#include "engine/ui/text_utf8.h"
#include "engine/ui/widget_components_test_scene.h"

namespace Engine {
namespace {

// Where the caret's quad lies, in the label's local space.
struct Bar {
  float left = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float top = 0.0f;
};

class InputCaretTest : public ::testing::Test {
 protected:
  InputCaretTest() {
    Image* box = scene_.AddImage("Field", {0, 0, 200, 40});
    label_ = scene_.AddRect("Text", {0, 0, 200, 40}, &box->GetSceneObject())->AddComponent<Text>();
    label_->SetRaycastTarget(false);
    // Black differs from the white a field without a label falls back to, so the colour test can
    // tell where the caret's colour came from.
    label_->SetColor(Color::black);
    field_ = box->GetSceneObject().AddComponent<InputField>();
    field_->SetTextComponent(label_);
  }

  // The caret's mesh is built in the frame's canvas update.
  void Frame(float seconds = Testing::WidgetScene::kFrame) { scene_.GetRuntime().RunFrames(1, seconds); }

  // Judges by the mesh, not by the shown flag: a hidden caret has no vertices and a visible one is
  // a single quad of four. Before the first focus there is no caret at all, which counts as not
  // drawn.
  bool CaretDrawn() const {
    const InputCaret* caret = field_->Caret();
    return caret != nullptr && caret->Mesh().vertices.size() == 4;
  }

  Bar CaretBar() const {
    const InputCaret& caret = *field_->Caret();
    // The edges start inverted so that the first vertex replaces all four. An empty mesh would
    // leave these huge values in place.
    Bar bar{1e9f, -1e9f, 1e9f, -1e9f};
    for (const UIVertex& vertex : caret.Mesh().vertices) {
      // The vertices are relative to the caret's own pivot, so they go through world space to
      // reach the label's space.
      const Vector3 world = caret.GetTransform().TransformPoint(vertex.position);
      const Vector3 local = label_->GetTransform().InverseTransformPoint(world);
      bar.left = std::min(bar.left, local.x);
      bar.right = std::max(bar.right, local.x);
      bar.bottom = std::min(bar.bottom, local.y);
      bar.top = std::max(bar.top, local.y);
    }
    return bar;
  }

  // The pen advance of a run of characters on one line, as the text layout measures it.
  float WidthOf(const std::string& run) const {
    return TextGenerator::PreferredWidth(DecodeUtf8(run), label_->GetGenerationSettings({200, 40}));
  }

  Testing::WidgetScene scene_;
  Text* label_ = nullptr;
  InputField* field_ = nullptr;
};

// Indices count code points, not bytes: 7 in "héllo wörld" stands after the w, although "héllo w"
// takes 8 bytes in UTF-8.
TEST_F(InputCaretTest, TheCaretStandsAfterTheCharacterBeforeIt) {
  struct Case {
    std::string text;
    int caret;
    std::string before;  // what stands left of the caret on its line
  } cases[] = {
      {"abc", 0, ""},          {"abc", 1, "a"},   {"abc", 3, "abc"}, {"héllo wörld", 7, "héllo w"},
      {"你好世界", 2, "你好"}, {"WAVE", 2, "WA"},  // a kerned pair counts as the layout kerns it
  };
  for (const Case& c : cases) {
    field_->SetTextWithoutNotify(c.text);
    // Focusing moves the caret to the end of the text, so the wanted position must be set
    // afterwards.
    field_->ActivateInputField();
    field_->SetCaretPosition(c.caret);
    Frame();
    ASSERT_TRUE(CaretDrawn()) << c.text << " @" << c.caret;
    const Bar bar = CaretBar();
    EXPECT_NEAR(bar.left, WidthOf(c.before), 0.01f) << c.text << " @" << c.caret;
    EXPECT_NEAR(bar.right - bar.left, 2.0f, 0.01f) << c.text;
    const TextLineInfo& line = label_->CachedTextGenerator().Lines().front();
    EXPECT_NEAR(bar.top, line.top, 0.01f) << c.text;
    EXPECT_NEAR(bar.bottom, line.top - line.height, 0.01f) << c.text;
    // A field that is already focused ignores activation, so each case has to give the focus up
    // for the next one.
    field_->DeactivateInputField();
  }
}

TEST_F(InputCaretTest, AfterALineBreakTheCaretStartsTheNextLine) {
  // Without this line type the field would drop the break from the text and there would be only
  // one line.
  field_->SetLineType(InputField::LineType::MultiLineNewline);
  struct Case {
    int caret;
    int line;
    std::string before;
  } cases[] = {
      {2, 0, "ab"},  // before the break: the end of the first line
      {3, 1, ""},
      {4, 1, "c"},
      {5, 1, "cd"},
  };
  for (const Case& c : cases) {
    field_->SetTextWithoutNotify("ab\ncd");
    field_->ActivateInputField();
    field_->SetCaretPosition(c.caret);
    Frame();
    ASSERT_TRUE(CaretDrawn()) << c.caret;
    const Bar bar = CaretBar();
    ASSERT_EQ(label_->CachedTextGenerator().Lines().size(), 2u);
    const TextLineInfo& line = label_->CachedTextGenerator().Lines()[static_cast<std::size_t>(c.line)];
    // In "ab\ncd" the break is character 2 and the second line begins at character 3. Index 4 is
    // thus measured from that line's x plus the width of "c" alone.
    EXPECT_NEAR(bar.left, line.x + WidthOf(c.before), 0.01f) << c.caret;
    EXPECT_NEAR(bar.top, line.top, 0.01f) << c.caret;
    EXPECT_NEAR(bar.bottom, line.top - line.height, 0.01f) << c.caret;
    field_->DeactivateInputField();
  }
}

TEST_F(InputCaretTest, PasswordsAndTheCompositionMoveTheCaretAsShown) {
  field_->SetContentType(InputField::ContentType::Password);
  field_->SetTextWithoutNotify("Wil");
  field_->ActivateInputField();
  Frame();
  // If both runs were equally wide, the next check would pass even for a caret placed by the
  // unmasked text.
  ASSERT_NE(WidthOf("***"), WidthOf("Wil"));
  EXPECT_NEAR(CaretBar().left, WidthOf("***"), 0.01f);
  field_->DeactivateInputField();

  field_->SetContentType(InputField::ContentType::Standard);
  field_->SetTextWithoutNotify("我");
  field_->ActivateInputField();
  // The composition is shown but is not part of the field's text: the caret's own index stays 1,
  // and the two composed letters move the bar to displayed index 3.
  field_->OnComposition("ni");
  Frame();
  EXPECT_NEAR(CaretBar().left, WidthOf("我ni"), 0.01f);
}

TEST_F(InputCaretTest, AnEmptyTextPutsTheCaretWhereItsAlignmentStartsALine) {
  const float lineHeight = label_->GetFont()->LineMetrics(label_->FontSize()).lineHeight;
  struct Case {
    TextAnchor alignment;
    float x;
    float middle;  // of the bar; within a pixel, as lines snap to pixels
  } cases[] = {
      {TextAnchor::UpperLeft, 0.0f, 40.0f - lineHeight * 0.5f},
      {TextAnchor::MiddleLeft, 0.0f, 20.0f},
      {TextAnchor::MiddleCenter, 100.0f, 20.0f},
      {TextAnchor::LowerRight, 200.0f, lineHeight * 0.5f},
  };
  for (const Case& c : cases) {
    label_->SetAlignment(c.alignment);
    field_->SetTextWithoutNotify("");
    field_->ActivateInputField();
    Frame();
    ASSERT_TRUE(CaretDrawn()) << static_cast<int>(c.alignment);
    const Bar bar = CaretBar();
    EXPECT_NEAR(bar.left, c.x, 0.01f) << static_cast<int>(c.alignment);
    EXPECT_NEAR(bar.top - bar.bottom, lineHeight, 0.01f) << static_cast<int>(c.alignment);
    // Local y runs upwards from the label's bottom edge, so an upper line has its middle half a
    // line height below 40 and a lower one half a line height above 0.
    EXPECT_NEAR((bar.top + bar.bottom) * 0.5f, c.middle, 1.0f) << static_cast<int>(c.alignment);
    field_->DeactivateInputField();
  }
}

TEST_F(InputCaretTest, OnlyTheFocusedFieldShowsItsCaret) {
  Frame();
  EXPECT_EQ(field_->Caret(), nullptr);  // made on the first focus
  field_->ActivateInputField();
  Frame();
  ASSERT_NE(field_->Caret(), nullptr);
  EXPECT_EQ(field_->Caret()->GetSceneObject().Name(), "Caret");
  EXPECT_EQ(field_->Caret()->MarkedText(), label_);
  EXPECT_FALSE(field_->Caret()->RaycastTarget());
  EXPECT_TRUE(CaretDrawn());
  // Losing the focus hides the caret but keeps the object, which is why the later focus can find
  // the same one.
  field_->DeactivateInputField();
  Frame();
  EXPECT_FALSE(field_->Caret()->IsShown());
  EXPECT_TRUE(field_->Caret()->Mesh().Empty());
  // A second focus takes the same caret.
  InputCaret* first = field_->Caret();
  field_->ActivateInputField();
  Frame();
  EXPECT_EQ(field_->Caret(), first);
  EXPECT_TRUE(CaretDrawn());
}

TEST_F(InputCaretTest, TheCaretBlinksOnUnscaledTime) {
  Time::SetTimeScale(0.0f);  // a paused game: the caret still blinks
  field_->ActivateInputField();
  // 0.85 blinks a second: shown for the first 0.588 s of every 1.176 s.
  struct Step {
    float seconds;  // since the focus
    bool drawn;
  } steps[] = {{0.1f, true}, {0.5f, true}, {0.7f, false}, {1.1f, false}, {1.3f, true}, {1.9f, false}};
  float elapsed = 0.0f;
  for (const Step& step : steps) {
    // The steps give times since the focus, while a frame takes a duration, hence the difference.
    // At 0.7 s the phase is 0.7 * 0.85 = 0.595, in the hidden half; at 1.3 s it is 1.105, whose
    // fraction 0.105 is in the shown half.
    Frame(step.seconds - elapsed);
    elapsed = step.seconds;
    EXPECT_EQ(CaretDrawn(), step.drawn) << step.seconds;
  }
}

TEST_F(InputCaretTest, TypingOrAKeyShowsTheCaretSolid) {
  field_->SetTextWithoutNotify("ab");
  field_->ActivateInputField();
  // This lands in the hidden half of the blink, so a caret drawn one short frame after the input
  // can only come from a restarted blink.
  Frame(0.7f);
  ASSERT_FALSE(CaretDrawn());
  InputField::RouteTextInput("c");
  Frame();
  EXPECT_TRUE(CaretDrawn());
  EXPECT_NEAR(CaretBar().left, WidthOf("abc"), 0.01f);

  Frame(0.7f);
  ASSERT_FALSE(CaretDrawn());
  field_->ProcessKey(KeyCode::LeftArrow);
  Frame();
  EXPECT_TRUE(CaretDrawn());
  EXPECT_NEAR(CaretBar().left, WidthOf("ab"), 0.01f);
}

TEST_F(InputCaretTest, WidthColourAndRateFollowTheSettings) {
  field_->SetCaretBlinkRate(0.0f);  // solid
  field_->ActivateInputField();
  Frame();
  EXPECT_EQ(field_->Caret()->Mesh().vertices.front().color, Color32::FromColor(Color::black));  // the text's
  field_->SetCaretColor(Color::red);
  field_->SetCaretWidth(5.0f);
  // At the default rate 3 s would be 2.55 cycles, in the hidden half, so a caret drawn here shows
  // that the zero rate keeps it solid.
  Frame(3.0f);
  ASSERT_TRUE(CaretDrawn());
  EXPECT_EQ(field_->Caret()->Mesh().vertices.front().color, Color32::FromColor(Color::red));
  EXPECT_NEAR(CaretBar().right - CaretBar().left, 5.0f, 0.01f);

  field_->SetCaretWidth(-1.0f);  // logged; no caret
  EXPECT_EQ(field_->CaretWidth(), 0.0f);
  field_->SetCaretBlinkRate(-2.0f);  // logged; solid
  EXPECT_EQ(field_->CaretBlinkRate(), 0.0f);
}

}  // namespace
}  // namespace Engine
