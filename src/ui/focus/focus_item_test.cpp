/*
 * Checks which item a search or a direction key leads to and when an item can take the focus at
 * all. The search tests place items by hand in a SearchScene and call Search or Get directly,
 * without running frames, so roots and marks are set by the tests themselves. Tables of cases
 * change one condition at a time, and each case gets a new scene so that no mark or item carries
 * over.
 */
#include "ui/focus/focus_item.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui/focus/focus_item_variants.h"
#include "ui/focus/focus_key_targets.h"
#include "ui/focus/testing/focus_rig.h"
#include "ui/helpers/grey_out.h"

namespace TavPlugin::Focus {
namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Testing::FocusRig;

// Must match the message in CandidateOffset character for character, up to the item's name.
constexpr const char* kCoincident = "找到完全重合的点，跳过";

// Keeps the order given, which decides between candidates of equal score.
FocusItemList ListOf(const std::vector<FocusItem*>& items) {
  FocusItemList list;
  for (FocusItem* item : items)
    list.emplace_back(item);
  return list;
}

// Turns a null result into "none", so a table can expect a failed search by name like any other
// result.
std::string NameOf(const FocusItem* item) {
  return item != nullptr ? item->Name() : "none";
}

// The searching item S sits at the origin under parent "Mine"; candidates sit under "Mine" (its
// siblings) or under "Other", both parents at the origin too, so anchored positions are world ones.
struct SearchScene {
  // The order of the members matters: the rig comes before the objects made in it, and root before
  // self, because Add reads it.
  FocusRig rig;
  FocusRoot* root = FocusRig::Root("Page");
  SceneObject* mine = FocusRig::Rect("Mine", &root->GetSceneObject(), {0, 0});
  SceneObject* other = FocusRig::Rect("Other", &root->GetSceneObject(), {0, 0});
  FocusItem* self = Add("S", mine, {0, 0});

  template <typename T = FocusItem>
  T* Add(const std::string& name, SceneObject* parent, Vector2 position) {
    T* item = FocusRig::Rect(name, parent, position)->AddComponent<T>();
    // Assigned here because registration, which would find the root, needs two frames.
    item->Root = Engine::Handle<FocusRoot>(root);
    return item;
  }
};

TEST(FocusItemTest, SearchScoresCandidatesByDistanceAngleAndFamily) {
  struct Candidate {
    const char* name;
    bool sibling;
    Vector2 position;
  };
  struct Case {
    const char* name;
    std::vector<Candidate> candidates;
    const char* found;
  };
  const float c80 = 100.0f * std::cos(80.0f * 3.14159265f / 180.0f);
  const float s80 = 100.0f * std::sin(80.0f * 3.14159265f / 180.0f);
  // With the default weights, the sibling at 0.5 has a distance part of 1 / 0.5 = 2, over the 1.1
  // limit, and scores 2 + 1 + 1500 = 1503 against 4.33 for the nearer stranger. At distance 2 its
  // part is 0.5, so it gets 1.5 against 2. At (0.5, 0.2) the cosine is about 0.93, under 0.99, so
  // it gets about 2.79 against 4.33.
  const std::vector<Case> cases = {
      {"45 degrees off the arrow is a candidate", {{"A", false, {100, 100}}}, "A"},
      {"80 degrees off is not", {{"A", false, {c80, s80}}}, "none"},
      {"behind is not", {{"A", false, {-100, 0}}}, "none"},
      {"the nearer of two straight ahead", {{"Far", false, {300, 0}}, {"Near", false, {200, 0}}}, "Near"},
      {"a close sibling straight ahead gets the bonus",
       {{"Sibling", true, {0.5f, 0}}, {"Nearer", false, {0.3f, 0}}},
       "Sibling"},
      {"a sibling at distance 2 does not",
       {{"Sibling", true, {2, 0}}, {"Stranger", false, {1, 0}}},
       "Stranger"},
      {"a close sibling off the line does not",
       {{"Sibling", true, {0.5f, 0.2f}}, {"Nearer", false, {0.3f, 0}}},
       "Nearer"},
      {"equal scores keep the earlier",
       {{"First", false, {100, 50}}, {"Second", false, {100, -50}}},
       "First"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SearchScene scene;
    // The searching item is in its own list and has to be passed over.
    std::vector<FocusItem*> items = {scene.self};
    for (const Candidate& candidate : c.candidates)
      items.push_back(
          scene.Add(candidate.name, candidate.sibling ? scene.mine : scene.other, candidate.position));
    EXPECT_EQ(NameOf(scene.self->Search({1, 0, 0}, ListOf(items))), c.found);
  }
}

TEST(FocusItemTest, RootWeightBreaksATieOfGeometry) {
  for (const float weight : {0.0f, 1.0f}) {
    SCOPED_TRACE(weight);
    SearchScene scene;
    FocusRoot* elsewhere = FocusRig::Root("Elsewhere");
    FocusItem* first = scene.Add("First", scene.other, {100, 50});
    first->Root = Engine::Handle<FocusRoot>(elsewhere);
    FocusItem* second = scene.Add("Second", scene.other, {100, -50});
    // Both candidates score about 0.903 by position, so at weight 0 the earlier one wins. At
    // weight 1 the second shares the searcher's root and rises to about 1.903.
    scene.self->RootWeight = weight;
    EXPECT_EQ(scene.self->Search({1, 0, 0}, ListOf({first, second})), weight > 0.0f ? second : first);
  }
}

// The zero offset used to reach the direction test first, where its direction is not a number.
TEST(FocusItemTest, ACandidateAtTheSamePointIsSkippedWithOneLinePerSearch) {
  SearchScene scene;
  FocusItem* twin = scene.Add("Twin", scene.other, {0, 0});
  FocusItem* right = scene.Add("Right", scene.other, {200, 0});
  for (const Engine::Vector3& dir : {Engine::Vector3(1, 0, 0), Engine::Vector3(-1, 0, 0)}) {
    // A new capture for each direction, so the count below belongs to a single search.
    Engine::LogCapture log;
    FocusItem* found = scene.self->Search(dir, ListOf({twin, right}));
    EXPECT_NE(found, twin);
    // Right lies behind a search to the left, and the twin is no candidate either, which leaves
    // nothing to find.
    EXPECT_EQ(found, dir.x > 0 ? right : nullptr);
    int lines = 0;
    for (const auto& line : log.Lines())
      lines += line.text.find(std::string(kCoincident) + "Twin") != std::string::npos;
    EXPECT_EQ(lines, 1);
  }
}

TEST(FocusItemTest, IsActiveNeedsAHittableUngreyedVisibleLiveItem) {
  struct Case {
    const char* name;
    void (*setup)(FocusItem&);
    bool active;
  };
  const std::vector<Case> cases = {
      {"a plain item", [](FocusItem&) {}, true},
      {"image not a raycast target",
       [](FocusItem& i) { i.GetSceneObject().GetComponent<Engine::Image>()->SetRaycastTarget(false); },
       false},
      {"greyed image",
       [](FocusItem& i) {
         TavUI::GreyOut::SetGreyMaterail(*i.GetSceneObject().GetComponent<Engine::Image>(), true);
       },
       false},
      {"image alpha 0",
       [](FocusItem& i) {
         i.GetSceneObject().GetComponent<Engine::Image>()->SetColor({1, 1, 1, 0});
       },
       false},
      {"group alpha 0",
       [](FocusItem& i) { i.GetSceneObject().AddComponent<Engine::CanvasGroup>()->SetAlpha(0); }, false},
      {"alpha 0 with IgnoreAlpha",
       [](FocusItem& i) {
         // Both the image and the group are made invisible, to show that the flag covers the two
         // alpha tests.
         i.IgnoreAlpha = true;
         i.GetSceneObject().GetComponent<Engine::Image>()->SetColor({1, 1, 1, 0});
         i.GetSceneObject().AddComponent<Engine::CanvasGroup>()->SetAlpha(0);
       },
       true},
      {"object inactive", [](FocusItem& i) { i.GetSceneObject().SetActive(false); }, false},
      {"parent inactive", [](FocusItem& i) { i.GetSceneObject().Parent()->SetActive(false); }, false},
      {"component disabled", [](FocusItem& i) { i.SetEnabled(false); }, false},
      {"switched off", [](FocusItem& i) { i.SetIsActive(false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FocusRig rig;
    FocusRoot* root = FocusRig::Root("Page");
    SceneObject* object = FocusRig::Rect("A", &root->GetSceneObject(), {0, 0});
    // Added before setup runs, because several cases use the Image without testing for null.
    object->AddComponent<Engine::Image>();
    FocusItem* item = object->AddComponent<FocusItem>();
    // The item can take the focus until this call, so a false result comes from the one condition
    // the case changes.
    c.setup(*item);
    EXPECT_EQ(item->IsActive(), c.active);
  }
}

TEST(FocusItemTest, GetLeavesByBarNeighbourListOrSearch) {
  struct Case {
    const char* name;
    int kind;        // 0 FocusItem, 1 FocusItemMulti, 2 FocusItemWithExcept
    bool bar;        // DisableRight
    bool neighbour;  // Right = N
    bool neighbourActive;
    bool list;  // Multi: Rights = [X (inactive), Y]; Except: RightExcept = [Near]
    const char* found;
    bool markAfter;
  };
  const std::vector<Case> cases = {
      {"a bar keeps the item and its mark", 0, true, true, true, false, "S", true},
      {"an explicit neighbour", 0, false, true, true, false, "N", false},
      {"an inactive neighbour falls back to the search", 0, false, true, false, false, "Near", false},
      {"the search", 0, false, false, false, false, "Near", false},
      {"a list entry: the first active one", 1, false, false, false, true, "Y", false},
      {"an empty list: the search", 1, false, false, false, false, "Near", false},
      {"an excepted item is never chosen", 2, false, false, false, true, "Far", false},
      {"an excepting item leaving by its neighbour loses its mark", 2, false, true, true, true, "N", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SearchScene scene;
    // The casts give the three branches one pointer type, which the conditional operator needs.
    FocusItem* self =
        c.kind == 1   ? static_cast<FocusItem*>(scene.Add<FocusItemMulti>("S", scene.mine, {0, 0}))
        : c.kind == 2 ? static_cast<FocusItem*>(scene.Add<FocusItemWithExcept>("S", scene.mine, {0, 0}))
                      : scene.self;
    // When a variant takes the place of S, the scene's own S is switched off, so only one live
    // item is left at the origin.
    if (self != scene.self) scene.self->GetSceneObject().SetActive(false);
    FocusItem* near = scene.Add("Near", scene.other, {200, 0});
    FocusItem* far = scene.Add("Far", scene.other, {400, 0});
    // N, X and Y lie straight above or below S, where the cosine to the right is 0 and fails the
    // 0.2 limit. The search cannot reach them, so finding N or Y proves the neighbour or the list
    // was used.
    FocusItem* n = scene.Add("N", scene.other, {0, 300});
    n->SetIsActive(c.neighbourActive);
    FocusItem* x = scene.Add("X", scene.other, {0, -300});
    x->SetIsActive(false);
    FocusItem* y = scene.Add("Y", scene.other, {0, -500});
    self->DisableRight = c.bar;
    if (c.neighbour) self->Right = Engine::Handle<FocusItem>(n);
    // X comes first but is inactive, so the result Y shows that the list is read past an entry
    // that cannot take the focus.
    if (c.list && c.kind == 1) static_cast<FocusItemMulti*>(self)->Rights = ListOf({x, y});
    if (c.list && c.kind == 2) static_cast<FocusItemWithExcept*>(self)->RightExcept = ListOf({near});
    // Has to be set before HoldFirst, which writes to the manager's memory only for an item that
    // traces its mark.
    self->TraceFirstFocus = true;
    self->HoldFirst();
    ASSERT_TRUE(scene.rig.manager->ContainsFirstFocus(self->EncodeString()));
    const FocusItemList list = ListOf({self, near, far, n, x, y});
    // Near scores 1.005 and Far 1.0025, so the search takes Near unless it is excepted.
    EXPECT_EQ(NameOf(self->Get(FocusDirType::Right, &list)), c.found);
    EXPECT_EQ(self->FirstFocus, c.markAfter);
    // The mark and its copy must agree: both stay behind a bar and both go when the item is left.
    EXPECT_EQ(scene.rig.manager->ContainsFirstFocus(self->EncodeString()), c.markAfter)
        << "the memory follows";
    EXPECT_EQ(self->Get(FocusDirType::Right, nullptr), self) << "no candidates: the item stays";
  }
}

}  // namespace
}  // namespace TavPlugin::Focus
