// Reading object descriptions: field values of every supported kind, references inside the file,
// event bindings, placement, and the log lines for what a file gets wrong.

#include "engine/templates/template_reader.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/object/component_registry.h"
#include "engine/object/rect_transform.h"
#include "engine/object/transform.h"
#include "engine/resources/resource_ref.h"
#include "engine/resources/text_asset.h"
#include "engine/runtime.h"
#include "engine/templates/template_event.h"
#include "foundation/json/j_token.h"

namespace Engine {
namespace {

// The values have a gap, so a number in a description stands for the enumerator's value and not
// for its position: the 7 in "basket" reads as Plum, although Plum is third.
enum class Fruit { Apple = 1, Pear = 2, Plum = 7 };

// The test component: a described member for the kinds of value the tests read, plus a record of
// what happened to it. calls keeps the invoked methods in order with their arguments, and
// countInAwake shows whether Awake ran.
class Everything : public Behaviour {
  ENGINE_COMPONENT(Everything)

 public:
  // The strings here are the names that descriptions use, so renaming one breaks the JSON in the
  // tests and the log lines they expect. "title" goes through a setter, while the fields are bound
  // to the member itself. Methods must be listed as well before an event call can bind them:
  // Destroy is not, and its call is refused.
  static void Describe(ComponentDescriptor<Everything>& d) {
    d.Field("flag", &Everything::flag)
        .Field("count", &Everything::count)
        .Field("small", &Everything::small)
        .Field("speed", &Everything::speed)
        .Field("precise", &Everything::precise)
        .Field("label", &Everything::label)
        .Field("v2", &Everything::v2)
        .Field("v3", &Everything::v3)
        .Field("v4", &Everything::v4)
        .Field("turn", &Everything::turn)
        .Field("tint", &Everything::tint)
        .Field("area", &Everything::area)
        .Field("fruit", &Everything::fruit,
               {{"Apple", Fruit::Apple}, {"Pear", Fruit::Pear}, {"Plum", Fruit::Plum}})
        .Field("basket", &Everything::basket, {{"Apple", Fruit::Apple}, {"Plum", Fruit::Plum}})
        .Field("numbers", &Everything::numbers)
        .Field("names", &Everything::names)
        .Field("curve", &Everything::curve)
        .Field("object", &Everything::object)
        .Field("other", &Everything::other)
        .Field("text", &Everything::text)
        .Property("title", &Everything::SetTitle)
        .Field("onClick", &Everything::onClick)
        .Method("Ping", &Everything::Ping)
        .Method("Count", &Everything::CountBy)
        .Method("Scale", &Everything::ScaleBy)
        .Method("Say", &Everything::Say)
        .Method("Toggle", &Everything::Toggle);
  }
  // The added brackets make the route visible: "Win" ends up as "<Win>" when the value went
  // through this setter, and would stay "Win" if it were written straight into title.
  void SetTitle(const std::string& value) { title = "<" + value + ">"; }
  void Ping() { calls.push_back("Ping"); }
  void CountBy(int amount) { calls.push_back("Count " + std::to_string(amount)); }
  // std::to_string prints a float with six decimals, so a factor of 2 is recorded as "Scale
  // 2.000000".
  void ScaleBy(float factor) { calls.push_back("Scale " + std::to_string(factor)); }
  void Say(std::string_view words) { calls.push_back("Say " + std::string(words)); }
  void Toggle(bool on) { calls.push_back(on ? "Toggle on" : "Toggle off"); }

  bool flag = false;
  int count = 0;
  std::uint8_t small = 0;
  float speed = 0.0f;
  double precise = 0.0;
  std::string label;
  Vector2 v2{0.0f};
  Vector3 v3{0.0f};
  Vector4 v4{0.0f};
  Quaternion turn{1.0f, 0.0f, 0.0f, 0.0f};
  Color tint;
  Rect area;
  Fruit fruit = Fruit::Apple;
  std::vector<Fruit> basket;
  std::vector<int> numbers;
  std::vector<std::string> names;
  AnimationCurve curve;
  Handle<SceneObject> object;
  Handle<Everything> other;
  ResourceRef<TextAsset> text;
  std::string title;
  PersistentEvent onClick;
  std::vector<std::string> calls;
  // -1 means Awake has not run. count starts at 0, so even an Awake on default fields would leave
  // 0 here and not -1.
  int countInAwake = -1;

 protected:
  void Awake() override { countInAwake = count; }
};

// Derives from Component and not from Behaviour, so it has no enabled state to switch. The test of
// unknown pieces uses that to provoke the "cannot be disabled" line.
class Plain : public Component {
  ENGINE_COMPONENT(Plain)
};

// A class that builds on Everything and adds one field of its own.
class Special : public Everything {
  ENGINE_COMPONENT(Special)

 public:
  // Inherit brings the described fields and methods of Everything into this descriptor. C++
  // inheritance alone does not list them, so without the call "count", "onClick" and "Ping" would
  // be missing from what Special describes.
  static void Describe(ComponentDescriptor<Special>& d) {
    d.Inherit<Everything>().Field("extra", &Special::extra);
  }
  int extra = 0;
};

// Gives each test its own runtime and log capture, and the helpers that turn JSON text into a
// template. The runtime is declared first, so it is built before the capture and destroyed after
// it.
class TemplateReaderTest : public ::testing::Test {
 protected:
  // The reader falls back to the global registry when none is passed, so the classes must be there
  // before a test reads. This runs before each test, so the same classes are registered again and
  // again when several tests share a process.
  void SetUp() override {
    ComponentRegistry::Global().Register<Everything>();
    ComponentRegistry::Global().Register<Plain>();
    ComponentRegistry::Global().Register<Special>();
  }

  // The parsed tree is a temporary that dies at the end of this statement, so the objects built
  // from it must not keep pointers into it. "Test/Thing" is the path that the expected log lines
  // begin with.
  SceneObject* Read(std::string_view json) {
    return TemplateReader("Test/Thing").ReadTemplate(*TavPlugin::Data::Json::JToken::Parse(json));
  }
  // One Everything component on a root object, with the given fields.
  Everything* ReadFields(const std::string& fields) {
    // The fields text is spliced in as JSON and must be a complete object. The closing "}]}" ends
    // the component, the list and the root, and the name "Root" is what log lines quote for this
    // object.
    SceneObject* root =
        Read(R"({"name": "Root", "components": [{"class": "Everything", "fields": )" + fields + "}]}");
    return root != nullptr ? root->GetComponent<Everything>() : nullptr;
  }

  Runtime runtime;
  LogCapture log;
};

// Mixes the accepted spellings: vectors as arrays and as an object with axes, enum entries by name
// and by number, and curve keys as an array and as an object. The log must stay empty, so a value
// that is accepted with a complaint fails too.
TEST_F(TemplateReaderTest, ReadsEveryKindOfValue) {
  Everything* e = ReadFields(R"({
    "flag": true, "count": -42, "small": 200, "speed": 2.5, "precise": 0.125, "label": "hi",
    "v2": [1, 2], "v3": {"x": 1, "z": 3}, "v4": [1, 2, 3, 4], "turn": [0, 90, 0],
    "tint": "#FF8000", "area": [1, 2, 30, 40],
    "fruit": "Plum", "basket": ["Apple", 7, "Plum"], "numbers": [3, 1, 2], "names": ["a", "b"],
    "curve": [[0, 0], {"time": 1, "value": 2, "inTangent": 0.5}],
    "text": "Texts/Help", "title": "Win"})");
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->flag);
  EXPECT_EQ(e->count, -42);
  EXPECT_EQ(e->small, 200);
  EXPECT_FLOAT_EQ(e->speed, 2.5f);
  EXPECT_DOUBLE_EQ(e->precise, 0.125);
  EXPECT_EQ(e->label, "hi");
  EXPECT_EQ(e->v2, Vector2(1.0f, 2.0f));
  // The description gives x and z only, and the missing y reads as 0.
  EXPECT_EQ(e->v3, Vector3(1.0f, 0.0f, 3.0f));
  EXPECT_EQ(e->v4, Vector4(1.0f, 2.0f, 3.0f, 4.0f));
  // Compares the two rotations by the angle between them, with a tolerance, because converting 90
  // degrees to a quaternion rounds.
  EXPECT_NEAR(QuaternionAngle(e->turn, QuaternionEuler({0.0f, 90.0f, 0.0f})), 0.0f, 1e-2f);
  EXPECT_NEAR(e->tint.r, 1.0f, 1e-6f);
  // The green byte 80 is hexadecimal for 128, and a channel is the byte divided by 255, so about
  // 0.502.
  EXPECT_NEAR(e->tint.g, 128.0f / 255.0f, 1e-6f);
  EXPECT_NEAR(e->tint.b, 0.0f, 1e-6f);
  // "#FF8000" has no alpha byte, so alpha keeps the default of Color.
  EXPECT_NEAR(e->tint.a, 1.0f, 1e-6f);
  EXPECT_EQ(e->area, (Rect{1.0f, 2.0f, 30.0f, 40.0f}));
  EXPECT_EQ(e->fruit, Fruit::Plum);
  EXPECT_EQ(e->basket, (std::vector<Fruit>{Fruit::Apple, Fruit::Plum, Fruit::Plum}));
  EXPECT_EQ(e->numbers, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(e->names, (std::vector<std::string>{"a", "b"}));
  // An assertion and not an expectation, because the next lines index key 1 and would read past
  // the end of a shorter curve.
  ASSERT_EQ(e->curve.Length(), 2u);
  EXPECT_FLOAT_EQ(e->curve.Keys()[1].value, 2.0f);
  EXPECT_FLOAT_EQ(e->curve.Keys()[1].inTangent, 0.5f);
  EXPECT_EQ(e->text.Path(), "Texts/Help");
  EXPECT_EQ(e->title, "<Win>");
  EXPECT_EQ(e->countInAwake, -1) << "a template never wakes";
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST_F(TemplateReaderTest, ValuesOfTheWrongShapeAreLoggedAndLeaveTheDefault) {
  struct Case {
    const char* fields;
    const char* logged;
  };
  // Each entry pairs one set of fields with a part of the line it must log. The number 300 would
  // wrap to 44 in a uint8_t, so the range is checked before narrowing. "#12345" has six characters
  // where seven or nine are needed. In the last entry "speed" is valid and "sped" alone is
  // skipped.
  const Case cases[] = {
      {R"({"count": 1.5})", "'Root' Everything.count: expects a whole number, not 1.5"},
      {R"({"count": "3"})", "'Root' Everything.count: expects a whole number, not a string"},
      {R"({"small": 300})", "'Root' Everything.small: 300 is outside 0..255"},
      {R"({"flag": 1})", "'Root' Everything.flag: expects true or false, not a number"},
      {R"({"v3": [1, 2]})", "'Root' Everything.v3: expects 3 numbers, not an array"},
      {R"({"tint": "#12345"})", "'Root' Everything.tint: '#12345' is not a colour"},
      {R"({"fruit": "Banana"})", "'Root' Everything.fruit: 'Banana' is not one of: Apple, Pear, Plum"},
      {R"({"text": "../secret"})", "'Root' Everything.text: '../secret' is not a valid resource path"},
      {R"({"object": {"ref": "nobody"}})",
       "'Root' Everything.object: no object or component has the id 'nobody'"},
      {R"({"object": {"path": "No/Such"}})", "'Root' Everything.object: no object is at the path 'No/Such'"},
      {R"({"object": "Root"})", "'Root' Everything.object: a reference must be an object"},
      {R"({"speed": 1, "sped": 2})", "'Root': unknown field 'sped' of Everything; skipped"},
  };
  for (const Case& c : cases) {
    // The capture lasts for the whole test, so without clearing it a line from an earlier case
    // could satisfy a later one.
    log.Clear();
    Everything* e = ReadFields(c.fields);
    ASSERT_NE(e, nullptr) << c.fields;
    EXPECT_TRUE(log.Contains(std::string("[Templates] Test/Thing: ") + c.logged)) << c.fields;
    // These defaults are checked after every case. A count of 1.5, for example, must leave 0 and
    // not a truncated 1.
    EXPECT_EQ(e->count, 0);
    EXPECT_FALSE(e->flag);
    EXPECT_EQ(e->fruit, Fruit::Apple);
    EXPECT_FALSE(e->text.IsSet());
    EXPECT_EQ(e->object.Get(), nullptr);
  }
}

// "other" on the root names a component that comes later in the file, which works only if
// everything is created before fields are set. In the other direction, "root" is the id of an
// object, yet it fills both an object handle and a component handle.
TEST_F(TemplateReaderTest, ReferencesByIdPathAndComponentName) {
  SceneObject* root = Read(R"({
    "name": "Root", "id": "root",
    "components": [{"class": "Everything", "id": "main", "fields": {
      "object": {"path": "Panel/Button"}, "other": {"ref": "buttonScript"},
      "names": ["kept"]}}],
    "children": [{"name": "Panel", "children": [
      {"name": "Button", "id": "button", "components": [
        {"class": "Plain"},
        {"class": "Everything", "id": "buttonScript", "fields": {
          "object": {"ref": "root"}, "other": {"ref": "root"}}}]}]}]})");
  ASSERT_NE(root, nullptr);
  // The path starts below the object it is asked of, so it does not include "Root".
  SceneObject* button = root->Find("Panel/Button");
  ASSERT_NE(button, nullptr);
  auto* main = root->GetComponent<Everything>();
  auto* buttonScript = button->GetComponent<Everything>();
  EXPECT_EQ(main->object.Get(), button);
  EXPECT_EQ(main->other.Get(), buttonScript);
  EXPECT_EQ(buttonScript->object.Get(), root);
  EXPECT_EQ(buttonScript->other.Get(), main)
      << "an object reference fills a component handle with its component";
  EXPECT_EQ(button->ComponentCount(), 2);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

// Of the eight calls the first five bind and the last three are dropped: a method that is not
// registered, a string for an int parameter, and a target without a component. The whole number 2
// is accepted for the float parameter of Scale.
TEST_F(TemplateReaderTest, EventCallsBindRegisteredMethodsWithTheirArguments) {
  SceneObject* root = Read(R"({
    "name": "Dialog",
    "components": [{"class": "Everything", "id": "dialog", "fields": {"onClick": [
      {"target": {"ref": "dialog"}, "method": "Ping"},
      {"target": {"ref": "dialog"}, "method": "Count", "arg": 3},
      {"target": {"ref": "dialog"}, "method": "Scale", "arg": 2},
      {"target": {"ref": "dialog"}, "method": "Say", "arg": "hello"},
      {"target": {"path": "", "component": "Everything"}, "method": "Toggle", "arg": true},
      {"target": {"ref": "dialog"}, "method": "Destroy"},
      {"target": {"ref": "dialog"}, "method": "Count", "arg": "three"},
      {"target": {"path": ""}, "method": "Ping"}]}}]})");
  ASSERT_NE(root, nullptr);
  // Instantiate points handles inside the copied tree at the copies, so the bound calls must now
  // reach the copy.
  SceneObject* copy = runtime.Instantiate(*root);
  auto* dialog = copy->GetComponent<Everything>();
  dialog->onClick.Invoke();
  EXPECT_EQ(dialog->calls,
            (std::vector<std::string>{"Ping", "Count 3", "Scale 2.000000", "Say hello", "Toggle on"}));
  // The template's own record would have entries if the copied event still held the original
  // component as its target.
  EXPECT_TRUE(root->GetComponent<Everything>()->calls.empty());
  EXPECT_TRUE(log.Contains("method 'Destroy' is not registered for Everything; the call is skipped"));
  EXPECT_TRUE(
      log.Contains("'Dialog' Everything.onClick: Everything.Count takes an int, the call gives a string; the "
                   "call is skipped"));
  EXPECT_TRUE(log.Contains("names the object 'Dialog' but no component"));
}

TEST_F(TemplateReaderTest, ADerivedClassInheritsFieldsAndMethods) {
  SceneObject* root = Read(R"({"components": [{"class": "Special", "id": "s", "fields": {
    "count": 4, "extra": 5, "onClick": [{"target": {"ref": "s"}, "method": "Ping"}]}}]})");
  ASSERT_NE(root, nullptr);
  auto* special = root->GetComponent<Special>();
  ASSERT_NE(special, nullptr);
  EXPECT_EQ(special->count, 4);
  EXPECT_EQ(special->extra, 5);
  // Invoked on the template itself, so the binding works without an Instantiate in between.
  special->onClick.Invoke();
  EXPECT_EQ(special->calls, (std::vector<std::string>{"Ping"}));
}

// Covers both kinds of placement: "rect" gives an object a RectTransform, while "transform" gives
// Marker a plain Transform, for which GetRectTransform is null.
TEST_F(TemplateReaderTest, ObjectsGetNameActivityTagLayerAndPlacement) {
  SceneObject* root = Read(R"({
    "name": "Screen", "tag": "Menu", "layer": 5, "rect": {"sizeDelta": [800, 600]},
    "children": [
      {"name": "Panel", "active": false, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1],
       "sizeDelta": [-20, -20], "pivot": [0, 0], "anchoredPosition": [10, 10], "localScale": [2, 2, 2]}},
      {"name": "Marker", "transform": {"position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [1, 1, 2]}}]})");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->IsTemplate());
  EXPECT_EQ(root->Name(), "Screen");
  EXPECT_EQ(root->Tag(), "Menu");
  EXPECT_EQ(root->Layer(), 5);
  RectTransform* panel = root->Find("Panel")->GetRectTransform();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(root->Find("Panel")->ActiveSelf());
  // The anchors span the whole parent, so sizeDelta is added to the parent's size: 800 - 20 = 780
  // and 600 - 20 = 580. The local scale of 2 does not enter the rect.
  EXPECT_EQ(panel->GetRect().Size(), Vector2(780.0f, 580.0f));
  EXPECT_EQ(panel->AnchoredPosition(), Vector2(10.0f, 10.0f));
  EXPECT_EQ(panel->LocalScale(), Vector3(2.0f));
  const Transform& marker = root->Find("Marker")->GetTransform();
  EXPECT_EQ(root->Find("Marker")->GetRectTransform(), nullptr);
  EXPECT_EQ(marker.LocalPosition(), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_NEAR(marker.LocalEulerAngles().z, 90.0f, 1e-3f);
  EXPECT_EQ(marker.LocalScale(), Vector3(1.0f, 1.0f, 2.0f));
}

// One description with a mistake at each level, to show that a bad piece costs no more than itself
// and its neighbours are still built.
TEST_F(TemplateReaderTest, UnknownPiecesAreLoggedAndSkipped) {
  SceneObject* root = Read(R"({"name": "Root", "colour": 1, "layer": 40, "components": [
    {"class": "Nope"}, {"klass": "Plain"}, {"class": "Plain", "enabled": false}, {"class": "Everything"}],
    "children": [7, {"name": "Kept"}]})");
  ASSERT_NE(root, nullptr);
  // "Nope" and the entry with "klass" are dropped. Plain stays, because just its "enabled" setting
  // is refused, and with Everything that makes two.
  EXPECT_EQ(root->ComponentCount(), 2);
  EXPECT_EQ(root->ChildCount(), 1);
  // Layer 40 is refused, not clamped to 31, so the default 0 remains.
  EXPECT_EQ(root->Layer(), 0);
  for (const char* logged :
       {"'Root': unknown key \"colour\"; ignored", "'Root' layer: layer 40 is outside 0..31",
        "'Root': unknown component class 'Nope'; skipped",
        "a component must be an object with a \"class\"; skipped",
        "Plain is no Behaviour and cannot be disabled",
        "an object description must be a JSON object; skipped"}) {
    EXPECT_TRUE(log.Contains(logged)) << logged;
  }
}

// At the root there is nothing left to build, so the result is null. The same mistake in a list of
// children, such as the 7 in the previous test, merely loses that child.
TEST_F(TemplateReaderTest, ADescriptionThatIsNoObjectGivesNothing) {
  EXPECT_EQ(Read("[1, 2]"), nullptr);
  EXPECT_TRUE(log.Contains("[Templates] Test/Thing: an object description must be a JSON object"));
}

}  // namespace
}  // namespace Engine
