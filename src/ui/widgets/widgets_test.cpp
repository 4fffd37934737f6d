// TabBtn, SliderColors, ShowByFunc and QRGenerator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui/widgets/qr_generator.h"
#include "ui/widgets/show_by_func.h"
#include "ui/widgets/slider_colors.h"
#include "ui/widgets/tab_btn.h"
#include "ui/widgets/ui_widget_components.h"

// A shop entry with one query and one action, as a template's ShowByFunc meets them.
class ShopEntry final : public Engine::Behaviour {
  ENGINE_COMPONENT(ShopEntry)

 public:
  static void Describe(Engine::ComponentDescriptor<ShopEntry>& d) {
    // Buy is described as a plain method and IsOwned as a predicate. The tests below rely on that
    // difference: asking for Buy must be refused for not returning bool, while IsOwned is
    // answered.
    d.Method("Buy", &ShopEntry::Buy).Predicate("IsOwned", &ShopEntry::IsOwned);
  }
  void Buy() { ++bought; }
  bool IsOwned() const { return owned; }
  bool owned = false;
  // Counts the runs of Buy, so a test can show that looking the name up never called it.
  int bought = 0;
};

// Another class with a query of its own name.
class Wallet final : public Engine::Behaviour {
  ENGINE_COMPONENT(Wallet)

 public:
  // IsEmpty is registered under Wallet alone, so asking a ShopEntry for it must miss even though
  // the name exists in the registry.
  static void Describe(Engine::ComponentDescriptor<Wallet>& d) { d.Predicate("IsEmpty", &Wallet::IsEmpty); }
  bool IsEmpty() const { return true; }
};

namespace TavUI {
namespace {

using Engine::Color;
using Engine::SceneObject;

// Blended channels are float results, so each one, alpha included, may differ by up to 1e-4
// instead of having to match exactly.
bool Near(const Color& a, const Color& b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
         std::abs(a.a - b.a) < 1e-4f;
}

// --- Tabs ---

class TabRowTest : public ::testing::Test {
 protected:
  // Builds three sibling tabs with one page each. The toggles get no group and no listener here,
  // so a test drives the tabs directly or wires a toggle itself.
  void SetUp() override {
    RegisterUiWidgetComponents();
    row = runtime.CreateObject("Tabs");
    for (const char* name : {"A", "B", "C"}) {
      SceneObject* object = runtime.CreateObject(name);
      // HandleData finds the other tabs through the shared parent, and the order of the children
      // is the order in which they report closing.
      object->SetParent(row);
      object->AddComponent<Engine::Toggle>();
      TabBtn* tab = object->AddComponent<TabBtn>();
      tab->customArg = name;
      SceneObject* content = runtime.CreateObject(std::string("Page") + name);
      tab->contents = {Engine::Handle<SceneObject>(content)};
      // Records each change as the tab's customArg and a sign, so "A-" means tab A was told to
      // close and "B+" that B opened.
      tab->onActiveChange.AddListener([this](const bool& active, const std::string& arg) {
        events.push_back(arg + (active ? "+" : "-"));
      });
      tabs.push_back(tab);
    }
  }
  SceneObject* Page(int i) const { return tabs[i]->contents[0].Get(); }

  Engine::Runtime runtime;
  SceneObject* row = nullptr;
  std::vector<TabBtn*> tabs;
  std::vector<std::string> events;
};

TEST_F(TabRowTest, ActivatingOneTabClosesItsActiveSiblingsFirstAndAgainDoesNothing) {
  // A and C were never open, yet both report: HandleData(false) does not look at isActived first.
  // B's own event comes last because it is raised after the sibling loop.
  tabs[1]->HandleData(true);
  EXPECT_EQ(events, (std::vector<std::string>{"A-", "C-", "B+"}));
  EXPECT_FALSE(Page(0)->ActiveSelf());
  EXPECT_TRUE(Page(1)->ActiveSelf());
  EXPECT_FALSE(Page(2)->ActiveSelf());
  events.clear();
  // isActived is already true, so the first call stops there; the second stops because OnToggleOn
  // ignores false.
  tabs[1]->OnToggleOn(true);
  tabs[1]->OnToggleOn(false);
  EXPECT_TRUE(events.empty());
}

TEST_F(TabRowTest, AnInactiveSiblingKeepsItsState) {
  tabs[2]->HandleData(true);
  // Hiding C's object makes ActiveInHierarchy false, so the sibling loop passes over it: no "C-"
  // is raised, and its flag and page stay on while A opens.
  tabs[2]->GetSceneObject().SetActive(false);
  events.clear();
  tabs[0]->HandleData(true);
  EXPECT_EQ(events, (std::vector<std::string>{"B-", "A+"}));
  EXPECT_TRUE(tabs[2]->isActived);
  EXPECT_TRUE(Page(2)->ActiveSelf());
}

TEST_F(TabRowTest, SetActiveActivatesTheTabWhetherOrNotItsToggleWasOn) {
  // Off toggle: the switch reaches the tab through the toggle's change.
  tabs[0]->GetToggle()->OnValueChanged().AddListener([this](const bool& on) { tabs[0]->OnToggleOn(on); });
  tabs[0]->SetActive(true);
  EXPECT_TRUE(tabs[0]->isActived);
  EXPECT_TRUE(tabs[0]->GetToggle()->IsOn());

  // A toggle already on raises no change; the tab must still open.
  tabs[1]->GetToggle()->SetIsOnWithoutNotify(true);
  events.clear();
  // This toggle has no listener, so only the direct call inside SetActive can open the tab.
  tabs[1]->SetActive(true);
  EXPECT_TRUE(tabs[1]->isActived);
  EXPECT_TRUE(Page(1)->ActiveSelf());
  // A closes as a tab, but its toggle is still on: HandleData changes nodes, contents and the flag
  // of a sibling, not its toggle.
  EXPECT_EQ(events, (std::vector<std::string>{"A-", "C-", "B+"}));

  events.clear();
  tabs[1]->SetActive(false);
  EXPECT_TRUE(events.empty());
}

// --- Slider colours ---

TEST(SliderColorsTest, ColourTable) {
  // The default table has three colours, so x = 2 * value. 0.25 falls halfway from red to yellow,
  // 1.6 gives 3.2 and floors to index 3, past the end, and -0.1 gives -0.2 and floors to -1.
  const std::vector<Color> defaults = SliderColors().colors;
  const Color red = Color::red;
  const Color yellow{1.0f, 1.0f, 0.0f, 1.0f};
  const Color green = Color::green;
  struct Case {
    float value;
    Color expected;
  };
  const Case cases[] = {{0.0f, red},  {0.25f, {1.0f, 0.5f, 0.0f, 1.0f}}, {0.5f, yellow}, {1.0f, green},
                        {1.6f, red},   // past the last colour: the first
                        {-0.1f, red},  // below the table: the first, never a read before it
                        {-3.0f, red}};
  for (const Case& c : cases) {
    const std::optional<Color> color = SliderColors::ColorAt(defaults, c.value);
    ASSERT_TRUE(color.has_value()) << c.value;
    EXPECT_TRUE(Near(*color, c.expected)) << c.value;
  }
  EXPECT_FALSE(SliderColors::ColorAt({}, 0.5f).has_value());
  // With one colour n - 1 is 0, so x is 0 for 0.7 as for other finite values, and there is no
  // second colour to blend towards.
  EXPECT_TRUE(Near(*SliderColors::ColorAt({Color::blue}, 0.7f), Color::blue));
}

TEST(SliderColorsTest, FollowsTheSliderAndAnEmptyTableLeavesTheImage) {
  Engine::Runtime runtime;
  SceneObject* object = runtime.CreateObject("Bar", Engine::TransformKind::Rect);
  auto* slider = object->AddComponent<Engine::Slider>();
  SceneObject* fill = runtime.CreateObject("Fill", Engine::TransformKind::Rect);
  // The component's target is left unset, so Start has to find this image by searching from the
  // slider's object down through its children.
  fill->SetParent(object);
  auto* image = fill->AddComponent<Engine::Image>();
  auto* colors = object->AddComponent<SliderColors>();
  slider->SetValue(0.5f);
  runtime.Step(0.016f);
  EXPECT_TRUE(Near(image->GetColor(), {1.0f, 1.0f, 0.0f, 1.0f}));
  // No step runs between this change and the check, so the colour has to arrive through the
  // slider's event, within SetValue itself.
  slider->SetValue(1.0f);
  EXPECT_TRUE(Near(image->GetColor(), Color::green));

  // The listener reads the table afresh on each change, so clearing it takes effect at once. Blue
  // is not what 0.2 would have given from the default colours, so finding it unchanged shows that
  // nothing was painted.
  colors->colors.clear();
  image->SetColor(Color::blue);
  slider->SetValue(0.2f);
  EXPECT_EQ(image->GetColor(), Color::blue);
}

TEST(SliderColorsTest, WithoutASliderLogsAndDoesNothing) {
  Engine::Runtime runtime;
  Engine::LogCapture log;
  // Start returns before it subscribes, which leaves slider_ empty, so OnDestroy later has no
  // listener to remove.
  runtime.CreateObject("Lone")->AddComponent<SliderColors>();
  runtime.Step(0.016f);
  EXPECT_TRUE(log.Contains("Slider null"));
}

// --- ShowByFunc ---

class ShowByFuncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUiWidgetComponents();
    // RegisterUiWidgetComponents covers the shipped widgets only; the two classes declared in this
    // test have to be added separately.
    Engine::ComponentRegistry::Global().Register<ShopEntry>();
    Engine::ComponentRegistry::Global().Register<Wallet>();
    entry = runtime.CreateObject("Entry")->AddComponent<ShopEntry>();
    badge = runtime.CreateObject("Badge");
  }
  // Made inactive, so Awake runs only when the fields are set.
  ShowByFunc* Make(const std::string& func, bool show, bool withTargets) {
    SceneObject* holder = runtime.CreateObject("Holder");
    holder->SetActive(false);
    ShowByFunc* by = holder->AddComponent<ShowByFunc>();
    by->InvokeTarget = Engine::Handle<Engine::Component>(entry);
    by->FuncName = func;
    by->Show = show;
    // With no targets given, the holder itself is what gets shown or hidden.
    if (withTargets) by->Targets = {Engine::Handle<SceneObject>(badge)};
    // Activation is the moment the query is asked, so callers can check the outcome as soon as
    // Make returns, without stepping the runtime.
    holder->SetActive(true);
    return by;
  }

  Engine::Runtime runtime;
  ShopEntry* entry = nullptr;
  SceneObject* badge = nullptr;
};

TEST_F(ShowByFuncTest, AnswerAgainstShowSetsTheTargetsOrItself) {
  struct Case {
    bool owned;
    bool show;
    bool expected;
  };
  // The targets are shown when the answer equals show: owned false with show false gives true,
  // owned false with show true gives false.
  for (const Case c : {Case{true, true, true}, Case{false, true, false}, Case{false, false, true}}) {
    entry->owned = c.owned;
    // Starts the badge in the opposite state, so a query that did nothing would fail the check.
    badge->SetActive(!c.expected);
    Make("IsOwned", c.show, true);
    EXPECT_EQ(badge->ActiveSelf(), c.expected) << c.owned << c.show;
    ShowByFunc* self = Make("IsOwned", c.show, false);
    EXPECT_EQ(self->GetSceneObject().ActiveSelf(), c.expected) << c.owned << c.show;
  }
}

TEST_F(ShowByFuncTest, OnlyRegisteredQueriesAreAskedAndMissesAreLogged) {
  struct Case {
    const char* func;
    const char* message;
  };
  // The three names miss in different ways: one is registered on ShopEntry but is no query, one is
  // a query of another class, and one is not described on ShopEntry at all.
  const Case cases[] = {{"Buy", "ShowByFunc: ShopEntry.Buy should return bool!"},
                        {"IsEmpty", "ShowByFunc: ShopEntry.IsEmpty not found!"},  // another class's query
                        {"Destroy", "ShowByFunc: ShopEntry.Destroy not found!"}};
  for (const Case& c : cases) {
    Engine::LogCapture log;
    badge->SetActive(true);
    // Show is false here, so an answer of true would hide the badge; a failed lookup must leave
    // both the badge and the holder as they were.
    ShowByFunc* by = Make(c.func, false, true);
    EXPECT_TRUE(log.Contains(c.message)) << c.func;
    EXPECT_TRUE(badge->ActiveSelf()) << c.func;
    EXPECT_TRUE(by->GetSceneObject().ActiveSelf()) << c.func;
  }
  EXPECT_EQ(entry->bought, 0) << "an action is never run by name";
}

// --- QR ---

TEST(QRGeneratorTest, TwentyPixelsAModuleInTheGivenColours) {
  Engine::Runtime runtime;
  // The text is 19 bytes long. Version 1 at level L holds 17 in byte mode, so the encoder has to
  // move up to version 2.
  auto plain = QRGenerator::EncodeString("https://example.com");
  ASSERT_NE(plain, nullptr);
  // Version 2 at level L: 25 modules and a quiet zone of 4 on each side.
  EXPECT_EQ(plain->Width(), (25 + 8) * QRGenerator::PIXELS_PER_MODULE);
  EXPECT_EQ(plain->Width(), plain->Height());
  // Pixel (0, 0) lies in the quiet zone, so it shows the background colour, white by default.
  EXPECT_EQ(plain->GetPixel(0, 0), (Engine::Color32{255, 255, 255, 255}));

  // The first colour paints the dark modules and the second the background, so the quiet zone
  // turns green and the finder pattern blue.
  auto coloured = QRGenerator::EncodeString("https://example.com", Color::blue, Color::green);
  ASSERT_NE(coloured, nullptr);
  EXPECT_EQ(coloured->GetPixel(0, 0), (Engine::Color32{0, 255, 0, 255}));
  // The finder pattern's corner module lies just inside the quiet zone.
  const int inside = 4 * QRGenerator::PIXELS_PER_MODULE + 1;
  // The same offset serves both axes, and it would hit a finder pattern whether rows count from
  // the top or the bottom, since both left corners of a QR symbol carry one.
  EXPECT_EQ(coloured->GetPixel(inside, inside), (Engine::Color32{0, 0, 255, 255}));

  // At level H version 2 holds only 14 bytes, so the same 19 need version 3, which has 29 modules
  // a side instead of 25.
  auto high = QRGenerator::EncodeString("https://example.com", Color::black, Color::white,
                                        Engine::QRErrorCorrection::High);
  ASSERT_NE(high, nullptr);
  EXPECT_GT(high->Width(), plain->Width()) << "more correction needs a larger symbol";
  EXPECT_EQ(QRGenerator::EncodeString(""), nullptr);
}

}  // namespace
}  // namespace TavUI
