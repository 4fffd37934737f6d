/*
 * Drives one InputField in a small widget scene, partly through a simulated tap and a scripted key
 * and partly by calling the field directly. The fixture records the change, end-edit and
 * text-input callbacks in three vectors, so a test can check the order and the number of calls as
 * well as the final text. The label's text is checked beside the field's, because masking and
 * composition make the two differ.
 */
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_components_test_scene.h"

namespace Engine {
namespace {

// Each test gets a fresh scene, field and set of records, so nothing typed in one test reaches the
// next.
class InputFieldTest : public ::testing::Test {
 protected:
  InputFieldTest() {
    Image* box = scene_.AddImage("Field", {0, 0, 200, 40});
    label_ = scene_.AddRect("Text", {0, 0, 200, 40}, &box->GetSceneObject())->AddComponent<Text>();
    // Neither text takes raycasts, so a tap inside the box lands on the image whose object carries
    // the field.
    label_->SetRaycastTarget(false);
    placeholder_ =
        scene_.AddRect("Placeholder", {0, 0, 200, 40}, &box->GetSceneObject())->AddComponent<Text>();
    placeholder_->SetText("Enter a name");
    placeholder_->SetRaycastTarget(false);
    field_ = box->GetSceneObject().AddComponent<InputField>();
    field_->SetTextComponent(label_);
    field_->SetPlaceholder(placeholder_);
    field_->OnValueChanged().AddListener([this](const std::string& text) { changes_.push_back(text); });
    field_->OnEndEdit().AddListener([this](const std::string& text) { endEdits_.push_back(text); });
    InputField::SetTextInputHandler([this](bool active) { textInput_.push_back(active); });
  }
  // The handler is static and captures this, so it would outlive the fixture. This body runs
  // before the members are destroyed, so a focus lost during scene teardown no longer calls into
  // the fixture.
  ~InputFieldTest() override { InputField::SetTextInputHandler(nullptr); }

  // Before the scene: a field still focused ends its edit when the scene is torn down.
  std::vector<std::string> changes_;
  std::vector<std::string> endEdits_;
  std::vector<bool> textInput_;
  // Members are destroyed in reverse order, so this must stay below the vectors: the end-edit
  // listener may still append to them while the scene goes down. The pointers below are borrowed
  // from scene objects.
  Testing::WidgetScene scene_;
  Text* label_ = nullptr;
  Text* placeholder_ = nullptr;
  InputField* field_ = nullptr;
};

TEST_F(InputFieldTest, AClickFocusesItAndTypedTextGoesToTheFocusedField) {
  scene_.Frames(1);
  // If this text were kept or queued, it would show up in the exact list of changes compared
  // below.
  InputField::RouteTextInput("ignored");  // nothing has the focus yet
  scene_.Tap({100, 20});
  ASSERT_TRUE(field_->IsFocused());
  EXPECT_EQ(InputField::Focused(), field_);
  EXPECT_EQ(textInput_, std::vector<bool>{true});
  InputField::RouteTextInput("Li");
  InputField::RouteTextInput("ly");
  EXPECT_EQ(field_->GetText(), "Lily");
  EXPECT_EQ(label_->GetText(), "Lily");
  EXPECT_FALSE(placeholder_->Enabled());
  EXPECT_EQ(changes_, (std::vector<std::string>{"Li", "Lily"}));

  // Return ends the edit; a press elsewhere would too.
  scene_.Script().KeyPress(KeyCode::Return);
  scene_.PlayScript();
  EXPECT_FALSE(field_->IsFocused());
  EXPECT_EQ(endEdits_, std::vector<std::string>{"Lily"});
  EXPECT_EQ(textInput_, (std::vector<bool>{true, false}));
}

TEST_F(InputFieldTest, EditingKeysMoveTheCaretAndEraseCharacters) {
  // The é takes two bytes in UTF-8, so a caret of 5 rather than 6 shows that positions count
  // characters.
  field_->SetTextWithoutNotify("héllo");
  field_->ActivateInputField();
  EXPECT_EQ(field_->CaretPosition(), 5);
  field_->ProcessKey(KeyCode::LeftArrow);
  field_->ProcessKey(KeyCode::LeftArrow);
  // Two steps left put the caret at 3, so this removes the character at index 2, the first l, and
  // leaves the caret at 2.
  field_->ProcessKey(KeyCode::Backspace);  // the character before the caret
  EXPECT_EQ(field_->GetText(), "hélo");
  EXPECT_EQ(field_->CaretPosition(), 2);
  field_->ProcessKey(KeyCode::Home);
  field_->ProcessKey(KeyCode::Delete);
  EXPECT_EQ(field_->GetText(), "élo");
  field_->OnTextInput("H");
  EXPECT_EQ(field_->GetText(), "Hélo");
  // Escape puts back the text the edit started with, then ends the edit.
  field_->ProcessKey(KeyCode::Escape);
  EXPECT_EQ(field_->GetText(), "héllo");
  EXPECT_EQ(endEdits_, std::vector<std::string>{"héllo"});
}

// A rejected character is skipped without ending the input or using up the limit: for the Pin case
// "12a345" drops the a, takes 1234 and then stops at four. In "3.1.4" only the second point goes,
// and the 4 after it is still taken.
TEST_F(InputFieldTest, TheCharacterLimitAndContentTypeFilterWhatIsTyped) {
  struct Case {
    InputField::ContentType type;
    int limit;
    std::string typed;
    std::string text;
    std::string shown;
  } cases[] = {
      {InputField::ContentType::Standard, 5, "abcdefg", "abcde", "abcde"},
      {InputField::ContentType::Standard, 3, "你好世界", "你好世", "你好世"},
      {InputField::ContentType::Password, 0, "s3cret", "s3cret", "******"},
      {InputField::ContentType::Pin, 4, "12a345", "1234", "****"},
      {InputField::ContentType::IntegerNumber, 0, "-1-2x3", "-123", "-123"},
      {InputField::ContentType::DecimalNumber, 0, "3.1.4", "3.14", "3.14"},
      {InputField::ContentType::Alphanumeric, 0, "a b_c9", "abc9", "abc9"},
      {InputField::ContentType::EmailAddress, 0, "a b@c.d", "ab@c.d", "ab@c.d"},
  };
  for (const Case& c : cases) {
    // Emptied before the type and limit change, so no text from the previous case meets the new
    // rules or fills part of the new limit.
    field_->SetTextWithoutNotify("");
    field_->SetContentType(c.type);
    field_->SetCharacterLimit(c.limit);
    field_->ActivateInputField();
    field_->OnTextInput(c.typed);
    EXPECT_EQ(field_->GetText(), c.text) << c.typed;
    EXPECT_EQ(label_->GetText(), c.shown) << c.typed;
    field_->DeactivateInputField();
  }
}

TEST_F(InputFieldTest, TheImeCompositionShowsAtTheCaretUntilItIsCommitted) {
  field_->SetTextWithoutNotify("我");
  field_->ActivateInputField();
  // From here on the list holds only what composing and committing raise.
  changes_.clear();
  field_->OnComposition("ni");
  field_->OnComposition("nih");
  EXPECT_EQ(label_->GetText(), "我nih");
  EXPECT_EQ(field_->GetText(), "我");
  field_->ProcessKey(KeyCode::Backspace);  // the IME's own key while composing
  EXPECT_EQ(field_->GetText(), "我");
  EXPECT_TRUE(changes_.empty());
  // The commit replaces the composition, so the label must not keep "nih", and the whole commit
  // counts as one change.
  field_->OnTextInput("你好");
  EXPECT_EQ(field_->GetText(), "我你好");
  EXPECT_EQ(label_->GetText(), "我你好");
  EXPECT_EQ(changes_, std::vector<std::string>{"我你好"});
}

TEST_F(InputFieldTest, TextSetFromCodeObeysTheRulesAndTheEventOnlyFiresOnChange) {
  field_->SetCharacterLimit(4);
  field_->SetText("abcdef");
  EXPECT_EQ(field_->GetText(), "abcd");
  // The text is already "abcd" after the cut, so this must add no second entry.
  field_->SetText("abcd");
  EXPECT_EQ(changes_, std::vector<std::string>{"abcd"});
  field_->SetCharacterLimit(2);
  EXPECT_EQ(field_->GetText(), "ab");
  field_->SetCharacterLimit(-3);  // logged; no limit
  EXPECT_EQ(field_->CharacterLimit(), 0);
}

TEST_F(InputFieldTest, ATextThatBreaksTheRulesIsLoggedUnlessTheFieldIsMasked) {
  field_->SetCharacterLimit(4);
  for (const auto type :
       {InputField::ContentType::Standard, InputField::ContentType::Password, InputField::ContentType::Pin}) {
    SCOPED_TRACE(static_cast<int>(type));
    field_->SetContentType(type);
    const bool masked = type != InputField::ContentType::Standard;
    // Created after SetContentType, so the count of two covers just the two calls that set a text.
    LogCapture log;
    // All three types accept digits, so only the limit of 4 is broken. The logged prefix 8392
    // begins both the given and the kept text, so the check catches either one in a masked field's
    // log.
    field_->SetText("839201");
    field_->SetTextWithoutNotify("731950");
    EXPECT_EQ(field_->GetText(), "7319");
    ASSERT_EQ(log.Lines().size(), 2u) << "each cut text is reported";
    EXPECT_EQ(log.Contains("8392"), !masked);
    EXPECT_EQ(log.Contains("7319"), !masked);
  }
}

}  // namespace
}  // namespace Engine
