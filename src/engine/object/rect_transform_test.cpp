/*
 * Checks the layout of RectTransform against hand-computed numbers, and counts which owners hear
 * about a size change. Canvas builds small hierarchies in which each transform has a FakeOwner
 * that counts its callbacks and can run a hook inside them. SetLayout applies a full set of
 * inputs, and the Near overloads compare the results with a tolerance. Building a hierarchy
 * already triggers notifications, so tests that compare counts reset them after the setup and
 * before the change under test.
 */
#include "engine/object/rect_transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
namespace {

// Stands in for a scene object as the owner of a transform. It counts size notifications and can
// react to them, which lets a test look at or change the hierarchy in the middle of a notification
// walk.
struct FakeOwner : TransformOwner {
  explicit FakeOwner(std::string ownerName) : name(std::move(ownerName)) {}
  const std::string& TransformOwnerName() const override { return name; }
  void OnTransformParentChanged() override {}
  void OnRectTransformDimensionsChange() override {
    ++dimensionChanges;
    // The hook is empty unless a test sets it, and calling an empty std::function throws.
    if (onDimensionsChange) onDimensionsChange();
  }

  std::string name;
  int dimensionChanges = 0;
  std::function<void()> onDimensionsChange;
};

// The owner is declared before the transform because the transform is constructed with its
// address. Members are destroyed in reverse order, so the owner also outlives the transform.
struct Element {
  explicit Element(std::string name) : owner(std::move(name)), transform(&owner) {}
  FakeOwner owner;
  RectTransform transform;
};

// Owns the elements of one test. Each sits behind its own unique_ptr, so the references handed out
// by Add and AddRoot stay valid when the vector grows and moves its pointers.
class Canvas {
 public:
  RectTransform& Add(const std::string& name, Transform* parent = nullptr) {
    elements_.push_back(std::make_unique<Element>(name));
    RectTransform& transform = elements_.back()->transform;
    // The element has already been laid out as a root with the default inputs; joining the parent
    // lays it out again through OnParentChanged.
    if (parent) transform.SetParent(parent, false);
    return transform;
  }
  // A root element of the given size, centred on the origin like a canvas.
  RectTransform& AddRoot(Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    RectTransform& root = Add("root");
    root.SetPivot(pivot);
    root.SetSizeDelta(size);
    return root;
  }
  // The unchecked cast holds only for transforms whose owner is a FakeOwner, which is true of
  // those made by Add.
  FakeOwner& OwnerOf(const Transform& transform) { return *static_cast<FakeOwner*>(transform.Owner()); }
  void ResetCounts() {
    for (auto& element : elements_)
      element->owner.dimensionChanges = 0;
  }

 private:
  std::vector<std::unique_ptr<Element>> elements_;
};

// Each setter runs a complete layout with notification, so an element may pass through
// intermediate sizes and its owner may be called more than once before the last line. Only the
// final state is meaningful to the tests.
void SetLayout(RectTransform& element, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta,
               Vector2 anchoredPosition) {
  element.SetAnchorMin(anchorMin);
  element.SetAnchorMax(anchorMax);
  element.SetPivot(pivot);
  element.SetSizeDelta(sizeDelta);
  element.SetAnchoredPosition(anchoredPosition);
}

testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
  // The tolerance bounds the distance between the two points, not each component separately.
  if (glm::length(actual - expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << "), expected ("
                                     << expected.x << ", " << expected.y << ")";
}

testing::AssertionResult Near(const Rect& actual, const Rect& expected) {
  if (Near(actual.Position(), expected.Position()) && Near(actual.Size(), expected.Size())) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "got rect (" << actual.x << ", " << actual.y << ", " << actual.width
                                     << ", " << actual.height << "), expected (" << expected.x << ", "
                                     << expected.y << ", " << expected.width << ", " << expected.height
                                     << ")";
}

// --- Layout from anchors ---

struct LayoutCase {
  // One row of inputs with the expected result. The parent is a root at the origin, and its pivot
  // decides where its rect lies: 800 x 600 with pivot 0.5 spans -400..400 by -300..300, with pivot
  // 0 it spans 0..800 by 0..600.
  const char* name;
  Vector2 parentSize;
  Vector2 parentPivot;
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Rect rect;              // in the element's own space
  Vector2 localPosition;  // in the parent's space
};

// For "stretch with margins" the width is 800 * (1 - 0) - 20 = 780 and the reference x is -400 +
// 800 * 0.5 = 0, so the local x is 5. The two "middle half" rows differ only in the pivot, which
// also picks the point between the anchors: x is -200 + 400 * 0.25 = -100 for pivot 0 and -200 +
// 400 * 0.75 = 100 for pivot 1.
const LayoutCase kLayouts[] = {
    {"full stretch",
     {800, 600},
     {0.5f, 0.5f},
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {0, 0},
     {-400, -300, 800, 600},
     {0, 0}},
    {"stretch with margins",
     {800, 600},
     {0.5f, 0.5f},
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {-20, -40},
     {5, 0},
     {-390, -280, 780, 560},
     {5, 0}},
    {"bottom-left corner, pivot 0",
     {800, 600},
     {0.5f, 0.5f},
     {0, 0},
     {0, 0},
     {0, 0},
     {100, 50},
     {10, 20},
     {0, 0, 100, 50},
     {-390, -280}},
    {"top-right corner, pivot 1",
     {800, 600},
     {0.5f, 0.5f},
     {1, 1},
     {1, 1},
     {1, 1},
     {100, 50},
     {-10, -20},
     {-100, -50, 100, 50},
     {390, 280}},
    {"centre, pivot 0.5",
     {800, 600},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {100, 100},
     {30, -30},
     {-50, -50, 100, 100},
     {30, -30}},
    {"top bar",
     {800, 600},
     {0.5f, 0.5f},
     {0, 1},
     {1, 1},
     {0.5f, 1},
     {0, 80},
     {0, 0},
     {-400, -80, 800, 80},
     {0, 300}},
    {"middle half, pivot 0",
     {400, 200},
     {0.5f, 0.5f},
     {0.25f, 0.25f},
     {0.75f, 0.75f},
     {0, 0},
     {0, 0},
     {0, 0},
     {0, 0, 200, 100},
     {-100, -50}},
    {"middle half, pivot 1",
     {400, 200},
     {0.5f, 0.5f},
     {0.25f, 0.25f},
     {0.75f, 0.75f},
     {1, 1},
     {0, 0},
     {0, 0},
     {-200, -100, 200, 100},
     {100, 50}},
    {"parent pivot bottom-left",
     {800, 600},
     {0, 0},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {100, 100},
     {0, 0},
     {-50, -50, 100, 100},
     {400, 300}},
    {"zero-sized parent",
     {0, 0},
     {0.5f, 0.5f},
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {10, 10},
     {0, 0},
     {-5, -5, 10, 10},
     {0, 0}},
};

TEST(RectTransformLayout, RectAndLocalPositionFollowAnchorsAndPivot) {
  for (const auto& c : kLayouts) {
    SCOPED_TRACE(c.name);
    Canvas canvas;
    // Laid out first inside a parent of another size, so the result also shows that a parent's
    // resize re-lays out its children.
    RectTransform& parent = canvas.AddRoot({123, 45});
    RectTransform& element = canvas.Add("element", &parent);
    SetLayout(element, c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchoredPosition);
    // The pivot change shifts the parent's rect and the size change resizes it; both alter its
    // shape, so both must reach the element.
    parent.SetPivot(c.parentPivot);
    parent.SetSizeDelta(c.parentSize);

    EXPECT_TRUE(Near(element.GetRect(), c.rect));
    EXPECT_TRUE(Near(Vector2(element.LocalPosition()), c.localPosition));

    // Built directly in the right parent, the same answer.
    RectTransform& fresh = canvas.Add("fresh");
    // Applied while the element has no parent, so the anchors span nothing yet; SetParent alone
    // has to bring the layout to the expected values.
    SetLayout(fresh, c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchoredPosition);
    fresh.SetParent(&parent, false);
    EXPECT_TRUE(Near(fresh.GetRect(), c.rect));
    EXPECT_TRUE(Near(Vector2(fresh.LocalPosition()), c.localPosition));
  }
}

TEST(RectTransformLayout, RootUsesItsOwnSizeDelta) {
  // Without an owner the setters below still lay out; the notification walk just skips the call.
  RectTransform root(nullptr);
  EXPECT_TRUE(Near(root.GetRect(), {-50, -50, 100, 100})) << "right after construction";
  root.SetAnchorMin({0, 0});
  root.SetAnchorMax({1, 1});  // stretching over nothing adds nothing
  root.SetSizeDelta({1080, 1920});
  root.SetAnchoredPosition({7, 8});
  EXPECT_TRUE(Near(root.GetRect(), {-540, -960, 1080, 1920}));
  EXPECT_TRUE(Near(Vector2(root.LocalPosition()), {7, 8}));

  // Below a plain transform the element is a layout root too.
  FakeOwner holderOwner("holder");
  Transform holder(&holderOwner);
  holder.SetLocalScale({2, 2, 2});
  root.SetParent(&holder, false);
  // The scale of the holder has no part in the layout, so the rect keeps its 1080 x 1920.
  EXPECT_TRUE(Near(root.GetRect(), {-540, -960, 1080, 1920}));
}

TEST(RectTransformLayout, ReparentingLaysOutInTheNewParent) {
  for (bool worldPositionStays : {false, true}) {
    SCOPED_TRACE(worldPositionStays ? "world stays" : "local stays");
    Canvas canvas;
    RectTransform& big = canvas.AddRoot({800, 600});
    RectTransform& small = canvas.Add("small");
    small.SetSizeDelta({200, 100});
    // A direct write to a root also becomes its anchoredPosition, so later layouts keep the
    // element at 1000.
    small.SetLocalPosition({1000, 0, 0});
    RectTransform& element = canvas.Add("element", &big);
    SetLayout(element, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {0, 0});
    EXPECT_TRUE(Near(element.GetRect().Size(), {790, 590}));

    element.SetParent(&small, worldPositionStays);
    // The sizeDelta of -10 is kept and applied to the new parent: 200 - 10 = 190 and 100 - 10 =
    // 90, whichever way the position is treated.
    EXPECT_TRUE(Near(element.GetRect().Size(), {190, 90}));
    if (worldPositionStays) {
      // It stays at the world origin, which is 1000 to the left of the small parent's pivot.
      EXPECT_TRUE(Near(Vector2(element.Position()), {0, 0}));
      EXPECT_TRUE(Near(element.AnchoredPosition(), {-1000, 0}));
    } else {
      EXPECT_TRUE(Near(element.AnchoredPosition(), {0, 0}));
      EXPECT_TRUE(Near(Vector2(element.Position()), {1000, 0}));
    }
  }
}

TEST(RectTransformLayout, WritingLocalPositionMovesAnchoredPosition) {
  Canvas canvas;
  RectTransform& parent = canvas.AddRoot({800, 600});
  RectTransform& element = canvas.Add("element", &parent);
  SetLayout(element, {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {0, 0});
  element.SetLocalPosition({-300, -200, 5});
  // The anchor is the parent's bottom-left corner at (-400, -300), so a local position of (-300,
  // -200) lies (100, 100) away from it.
  EXPECT_TRUE(Near(element.AnchoredPosition(), {100, 100}));
  EXPECT_FLOAT_EQ(element.AnchoredPosition3D().z, 5.0f);

  // The placement survives a parent resize relative to the anchor, not as a fixed local position.
  parent.SetSizeDelta({1000, 600});
  // Widening the parent to 1000 moves its left edge to -500, and -500 + 100 = -400. The height is
  // unchanged, so y stays at -200.
  EXPECT_TRUE(Near(Vector2(element.LocalPosition()), {-400, -200}));
  EXPECT_FLOAT_EQ(element.LocalPosition().z, 5.0f);

  element.SetAnchoredPosition3D({1, 2, -3});
  // Measured from the corner at (-500, -300): -500 + 1 = -499 and -300 + 2 = -298.
  EXPECT_TRUE(Near(Vector2(element.LocalPosition()), {-499, -298}));
  EXPECT_FLOAT_EQ(element.LocalPosition().z, -3.0f);
}

// --- Offsets and sizing helpers ---

TEST(RectTransformOffsets, OffsetsRoundTripForEveryPivot) {
  // The pivot changes how a corner move is split between sizeDelta and anchoredPosition, yet the
  // resulting corners must be the same for each value.
  for (float pivot : {0.0f, 0.5f, 1.0f}) {
    SCOPED_TRACE(testing::Message() << "pivot " << pivot);
    Canvas canvas;
    RectTransform& parent = canvas.AddRoot({800, 600});
    RectTransform& element = canvas.Add("element", &parent);
    SetLayout(element, {0, 0}, {1, 1}, {pivot, pivot}, {0, 0}, {0, 0});
    element.SetOffsetMin({10, 20});
    element.SetOffsetMax({-30, -40});
    EXPECT_TRUE(Near(element.OffsetMin(), {10, 20}));
    EXPECT_TRUE(Near(element.OffsetMax(), {-30, -40}));
    auto corners = element.GetWorldCorners();
    // The parent spans -400..400 by -300..300, so the offsets give -400 + 10, -300 + 20 for one
    // corner and 400 - 30, 300 - 40 for the other.
    EXPECT_TRUE(Near(Vector2(corners[0]), {-390, -280}));
    EXPECT_TRUE(Near(Vector2(corners[2]), {370, 260}));

    // Moving one corner leaves the other where it was.
    element.SetOffsetMin({0, 0});
    corners = element.GetWorldCorners();
    EXPECT_TRUE(Near(Vector2(corners[0]), {-400, -300}));
    EXPECT_TRUE(Near(Vector2(corners[2]), {370, 260}));
  }
}

TEST(RectTransformOffsets, SetSizeWithCurrentAnchorsKeepsAnchors) {
  Canvas canvas;
  RectTransform& parent = canvas.AddRoot({800, 600});
  RectTransform& element = canvas.Add("element", &parent);
  SetLayout(element, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  element.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  element.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 700);
  EXPECT_TRUE(Near(element.GetRect().Size(), {300, 700}));
  // The anchors span the whole parent, so sizeDelta holds the difference: 300 - 800 = -500 and 700
  // - 600 = 100.
  EXPECT_TRUE(Near(element.SizeDelta(), {-500, 100}));
  EXPECT_TRUE(Near(element.AnchorMax(), {1, 1}));
}

TEST(RectTransformOffsets, InsetAndSizeFromParentEdge) {
  // With inset 10 and size 100 in a parent spanning -400..400 by -300..300, the left case runs
  // from -400 + 10 to -290 and the top case from 190 to 300 - 10. The pivot must not influence
  // these spans.
  const struct {
    RectTransform::Edge edge;
    float min, max;  // the element's span along the edge's axis, in the parent's space
    bool vertical;
  } cases[] = {
      {RectTransform::Edge::Left, -390, -290, false},
      {RectTransform::Edge::Right, 290, 390, false},
      {RectTransform::Edge::Bottom, -290, -190, true},
      {RectTransform::Edge::Top, 190, 290, true},
  };
  for (const auto& c : cases) {
    for (float pivot : {0.0f, 0.25f, 1.0f}) {
      SCOPED_TRACE(testing::Message() << "edge " << static_cast<int>(c.edge) << " pivot " << pivot);
      Canvas canvas;
      RectTransform& parent = canvas.AddRoot({800, 600});
      RectTransform& element = canvas.Add("element", &parent);
      // The pivot has to be set first, because the inset is converted to an anchoredPosition with
      // the pivot of that moment. The value 0.25 tells pivot and 1 - pivot apart, which 0.5 could
      // not.
      element.SetPivot({pivot, pivot});
      element.SetInsetAndSizeFromParentEdge(c.edge, 10, 100);
      auto corners = element.GetWorldCorners();
      // Only the edge's own axis is compared; the other one keeps its default anchors and size.
      int axis = c.vertical ? 1 : 0;
      EXPECT_NEAR(corners[0][axis], c.min, 1e-3f);
      EXPECT_NEAR(corners[2][axis], c.max, 1e-3f);
    }
  }
}

// --- Corners ---

TEST(RectTransformCorners, LocalAndWorldCornersRunClockwiseFromBottomLeft) {
  Canvas canvas;
  RectTransform& parent = canvas.AddRoot({800, 600});
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalScale({2, 2, 1});
  RectTransform& element = canvas.Add("element", &parent);
  // With pivot 0 the local origin is the bottom-left corner, and the element's pivot sits on the
  // parent's origin.
  SetLayout(element, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0, 0});

  auto local = element.GetLocalCorners();
  EXPECT_TRUE(Near(Vector2(local[0]), {0, 0}));
  EXPECT_TRUE(Near(Vector2(local[1]), {0, 50}));
  EXPECT_TRUE(Near(Vector2(local[2]), {100, 50}));
  EXPECT_TRUE(Near(Vector2(local[3]), {100, 0}));

  // The parent doubles x and y and then shifts x by 10, so the far corner (100, 50) becomes (2 *
  // 100 + 10, 2 * 50) = (210, 100).
  auto world = element.GetWorldCorners();
  EXPECT_TRUE(Near(Vector2(world[0]), {10, 0}));
  EXPECT_TRUE(Near(Vector2(world[1]), {10, 100}));
  EXPECT_TRUE(Near(Vector2(world[2]), {210, 100}));
  EXPECT_TRUE(Near(Vector2(world[3]), {210, 0}));
}

// --- Dimension change notifications ---

TEST(RectTransformDimensions, ReachesExactlyTheElementsWhoseSizeChanged) {
  Canvas canvas;
  RectTransform& root = canvas.AddRoot({800, 600});
  RectTransform& stretched = canvas.Add("stretched", &root);
  SetLayout(stretched, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  RectTransform& stretchedChild = canvas.Add("stretchedChild", &stretched);
  SetLayout(stretchedChild, {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 0});  // bottom bar: width follows
  // Keeps the default centred anchors and its 100 x 100, so its shape does not follow the parent.
  // The layout pass therefore stops here and does not visit fixedChild, although that one is
  // stretched.
  RectTransform& fixed = canvas.Add("fixed", &stretched);
  RectTransform& fixedChild = canvas.Add("fixedChild", &fixed);
  SetLayout(fixedChild, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  canvas.ResetCounts();

  root.SetSizeDelta({1000, 600});
  EXPECT_EQ(canvas.OwnerOf(root).dimensionChanges, 1);
  EXPECT_EQ(canvas.OwnerOf(stretched).dimensionChanges, 1);
  EXPECT_EQ(canvas.OwnerOf(stretchedChild).dimensionChanges, 1);
  EXPECT_EQ(canvas.OwnerOf(fixed).dimensionChanges, 0);
  EXPECT_EQ(canvas.OwnerOf(fixedChild).dimensionChanges, 0);
  EXPECT_TRUE(Near(stretchedChild.GetRect().Size(), {1000, 40}));
  // The bar is anchored to the bottom edge: x is -500 + 1000 * 0.5 = 0 and y is -300.
  EXPECT_TRUE(Near(Vector2(stretchedChild.LocalPosition()), {0, -300}));

  canvas.ResetCounts();
  // The bar's anchors have no vertical span, so its height stays 40 while the parent's lower edge
  // drops from -300 to -350.
  root.SetSizeDelta({1000, 700});  // only heights change; the bottom bar keeps its size but moves
  EXPECT_EQ(canvas.OwnerOf(stretchedChild).dimensionChanges, 0);
  EXPECT_TRUE(Near(Vector2(stretchedChild.LocalPosition()), {0, -350}));

  canvas.ResetCounts();
  root.SetSizeDelta({1000, 700});  // same size again
  stretched.SetAnchoredPosition({50, 0});
  root.SetPivot({0, 0});  // the rect moves under the children but nothing changes size
  EXPECT_EQ(canvas.OwnerOf(root).dimensionChanges, 0);
  EXPECT_EQ(canvas.OwnerOf(stretched).dimensionChanges, 0);
  EXPECT_EQ(canvas.OwnerOf(stretchedChild).dimensionChanges, 0);
  // With pivot 0 the root's rect spans 0..1000 by 0..700, whose middle is (500, 350); the
  // anchoredPosition of 50 is added to x.
  EXPECT_TRUE(Near(Vector2(stretched.LocalPosition()), {550, 350}));

  canvas.ResetCounts();
  RectTransform& other = canvas.AddRoot({200, 200});
  // The size of stretched falls from 1000 x 700 to 200 x 200 and the bar's width follows to 200,
  // while fixed stays 100 x 100.
  stretched.SetParent(&other, false);  // a new parent of another size
  EXPECT_EQ(canvas.OwnerOf(stretched).dimensionChanges, 1);
  EXPECT_EQ(canvas.OwnerOf(stretchedChild).dimensionChanges, 1);
  EXPECT_EQ(canvas.OwnerOf(fixed).dimensionChanges, 0);
}

TEST(RectTransformDimensions, CallbacksSeeTheWholeSubtreeLaidOut) {
  Canvas canvas;
  RectTransform& root = canvas.AddRoot({800, 600});
  RectTransform& child = canvas.Add("child", &root);
  SetLayout(child, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  float widthSeenByRoot = 0;
  // Reads the child from the root's callback, which runs before the child's own; a layout
  // interleaved with the callbacks would still show 800 here.
  canvas.OwnerOf(root).onDimensionsChange = [&] { widthSeenByRoot = child.GetRect().width; };

  root.SetSizeDelta({500, 600});
  EXPECT_FLOAT_EQ(widthSeenByRoot, 500.0f);
}

TEST(RectTransformDimensions, CallbackMayResizeAChildWhichThenHearsOnlyItsFinalSize) {
  Canvas canvas;
  RectTransform& root = canvas.AddRoot({800, 600});
  RectTransform& child = canvas.Add("child", &root);
  SetLayout(child, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  RectTransform& grandchild = canvas.Add("grandchild", &child);
  SetLayout(grandchild, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // A fitter that keeps its element 100 narrower than its parent.
  canvas.OwnerOf(root).onDimensionsChange = [&] { child.SetSizeDelta({-100, 0}); };
  std::vector<float> widthsHeardByChild;
  canvas.OwnerOf(child).onDimensionsChange = [&] { widthsHeardByChild.push_back(child.GetRect().width); };
  canvas.ResetCounts();

  // The first pass makes child and grandchild 500 wide. The root's hook then narrows the child to
  // 400, and that nested Relayout notifies both of them and lowers their flags. When the outer
  // walk reaches the child it has nothing left to report, so 500 is never heard.
  root.SetSizeDelta({500, 600});
  EXPECT_FLOAT_EQ(grandchild.GetRect().width, 400.0f);
  EXPECT_EQ(widthsHeardByChild, std::vector<float>{400.0f});
  EXPECT_EQ(canvas.OwnerOf(grandchild).dimensionChanges, 1);
}

TEST(RectTransformDimensions, LosingTheParentToDestructionIsSilent) {
  FakeOwner childOwner("child");
  RectTransform child(&childOwner);
  {
    FakeOwner parentOwner("parent");
    // Declared after its owner and so destroyed before it at the end of the block, while the child
    // lives on outside.
    RectTransform parent(&parentOwner);
    parent.SetSizeDelta({800, 600});
    child.SetParent(&parent, false);
    SetLayout(child, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {0, 0});
    // Reset as the last step in the block, so that a later count could come only from the parent's
    // destruction.
    childOwner.dimensionChanges = 0;
  }
  EXPECT_EQ(child.Parent(), nullptr);
  EXPECT_EQ(childOwner.dimensionChanges, 0);
  // Inside the parent the size was 790 x 590. Without one only the sizeDelta is left, and a
  // negative size is kept as it is, not clamped to zero.
  EXPECT_TRUE(Near(child.GetRect().Size(), {-10, -10})) << "a root's size is its sizeDelta";
}

}  // namespace
}  // namespace Engine
