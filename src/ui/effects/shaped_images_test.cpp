/*
 * Checks the meshes and hit areas of a circle image and of effects that reshape another graphic's
 * mesh. The fixture supplies 100 x 100 graphics on a 400 x 400 canvas, and the tests compare the
 * built vertices with positions worked out by hand. Where an effect should change nothing, a mesh
 * built with it disabled serves as the baseline. Only the thickness clamp needs a frame step; the
 * other tests rebuild or modify the mesh directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object/rect_transform.h"
#include "engine/runtime.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_test_scene.h"
#include "engine/ui/vertex_helper.h"
#include "ui/effects/circle_image.h"
#include "ui/effects/clip_image_by_move_vert.h"
#include "ui/effects/curve_effect.h"
#include "ui/effects/soul_stone_clip_effect.h"

namespace TavUI {
namespace {

using Engine::Vector2;

class ShapedImageTest : public testing::Test {
 protected:
  ShapedImageTest() : canvas_(Engine::Testing::MakeCanvas(runtime_, "Canvas", 400, 400)) {}
  // Screen is static state that outlives the fixture, so it is reset for the tests that follow.
  ~ShapedImageTest() override { Engine::Screen::Reset(); }

  // A 100 x 100 circle image centred in its rect (pivot in the middle), radius 50.
  CircleImage* Circle() {
    Engine::SceneObject* object =
        Engine::Testing::MakeRect(runtime_, "Circle", &canvas_->GetSceneObject(), {200, 200, 100, 100});
    object->GetRectTransform()->SetPivot({0.5f, 0.5f});  // the anchored position is now its centre
    return object->AddComponent<CircleImage>();
  }
  template <typename Effect>
  std::pair<Engine::Image*, Effect*> ImageWith(Engine::ImageType type = Engine::ImageType::Simple) {
    Engine::Image* image =
        Engine::Testing::MakeImage(runtime_, "Image", &canvas_->GetSceneObject(), {0, 0, 100, 100});
    image->SetType(type);
    return {image, image->GetSceneObject().AddComponent<Effect>()};
  }
  // Marks the mesh dirty first because tests write effect fields such as LT directly. The result
  // is a copy, so an earlier baseline survives the next rebuild.
  static std::vector<Engine::UIVertex> Built(Engine::Graphic& graphic) {
    graphic.SetVerticesDirty();
    graphic.Rebuild();
    return graphic.Mesh().vertices;
  }
  // The mesh as triangles, three vertices each: what draws, however the vertices are shared.
  static std::vector<Engine::UIVertex> Triangles(Engine::Graphic& graphic) {
    Built(graphic);
    std::vector<Engine::UIVertex> stream;
    Engine::VertexHelper(graphic.Mesh()).GetUIVertexStream(stream);
    return stream;
  }

  Engine::Runtime runtime_;
  Engine::Canvas* canvas_;
};

// Expected counts for a circle of 20 segments. A whole disc is a centre plus 20 rim vertices and
// 20 triangles; a whole ring has an inner and an outer vertex per step, 40 together, and two
// triangles per segment. A half turn keeps 10 rim steps, which bound 9 segments: 9 triangles for
// the disc, 18 for the ring.
struct CircleMeshCase {
  const char* name;
  bool fill;
  float fillPercent;
  size_t vertices;
  size_t triangles;
};

class CircleMeshTest : public ShapedImageTest, public testing::WithParamInterface<CircleMeshCase> {};

TEST_P(CircleMeshTest, BuildsWholeSegmentsOfItsTurn) {
  const CircleMeshCase& c = GetParam();
  CircleImage* circle = Circle();
  circle->fill = c.fill;
  circle->fillPercent = c.fillPercent;
  circle->Rebuild();
  EXPECT_EQ(circle->Mesh().vertices.size(), c.vertices);
  EXPECT_EQ(circle->Mesh().indices.size(), c.triangles * 3);
}

// A fill of 0.04 is 0.8 of a segment, which rounds down to none: the disc keeps just its centre
// vertex and the ring has nothing.
INSTANTIATE_TEST_SUITE_P(Shapes, CircleMeshTest,
                         testing::Values(CircleMeshCase{"WholeDisc", true, 1.0f, 21, 20},
                                         CircleMeshCase{"WholeRing", false, 1.0f, 40, 40},
                                         CircleMeshCase{"HalfDisc", true, 0.5f, 11, 9},
                                         CircleMeshCase{"HalfRing", false, 0.5f, 20, 18},
                                         CircleMeshCase{"TooSmallForOneSegment", true, 0.04f, 1, 0},
                                         CircleMeshCase{"RingTooSmallForOneSegment", false, 0.04f, 0, 0}),
                         [](const auto& shapes) { return std::string(shapes.param.name); });

// Half of 20 segments gives rim points from 0 to 9 * 18 = 162 degrees, held in v[1] to v[10] after
// the centre in v[0]. The sprite spans the left 32 of 64 texels, so its centre is at u = 0.25 and
// its right edge at 0.5.
TEST_F(ShapedImageTest, AHalfDiscRunsFromZeroTo162DegreesWithUvsFromTheSprite) {
  CircleImage* circle = Circle();
  auto texture = std::make_shared<Engine::Texture2D>(64, 64);
  circle->SetSprite(std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 32, 64}));  // u 0..0.5
  circle->fillPercent = 0.5f;
  const std::vector<Engine::UIVertex> v = Built(*circle);
  ASSERT_EQ(v.size(), 11u);
  EXPECT_NEAR(v[1].position.x, 50.0f, 1e-3f);
  EXPECT_NEAR(v[1].position.y, 0.0f, 1e-3f);
  const float last = std::atan2(v[10].position.y, v[10].position.x) * 180.0f / 3.14159265f;
  EXPECT_NEAR(last, 162.0f, 1e-2f);
  EXPECT_NEAR(v[0].uv0.x, 0.25f, 1e-4f) << "the centre maps to the sprite's centre";
  EXPECT_NEAR(v[1].uv0.x, 0.5f, 1e-4f) << "the right edge to its right edge";
}

struct HitCase {
  const char* name;
  bool fill;
  float fillPercent;
  Vector2 point;  // local, from the centre
  bool hit;
};

// The radius is 50 and the band 10 thick, so a ring takes hits about 40 to 50 from the centre: (0,
// 45) hits and (35, 0) misses. (45, 45) is inside the square rect but about 63.6 from the centre,
// so even the disc misses it. Half shapes end at 162 degrees: (-10, 10), at 135, hits and (0,
// -20), at 270, misses.
class CircleHitTest : public ShapedImageTest, public testing::WithParamInterface<HitCase> {};

TEST_P(CircleHitTest, CountsOnlyTheDrawnShape) {
  const HitCase& c = GetParam();
  CircleImage* circle = Circle();
  // Without a sprite the whole rect accepts screen hits, and the cases that expect a miss would
  // fail.
  circle->SetSprite(Engine::Sprite::FromTexture(std::make_shared<Engine::Texture2D>(8, 8)));
  circle->fill = c.fill;
  circle->fillPercent = c.fillPercent;
  circle->thickness = 10.0f;
  circle->Rebuild();
  EXPECT_EQ(circle->ContainsLocalPoint(c.point), c.hit);
  // The same through the screen: the rect's centre is at (200, 200) on this canvas.
  EXPECT_EQ(circle->IsRaycastLocationValid(c.point + Vector2(200.0f, 200.0f), nullptr), c.hit);
}

INSTANTIATE_TEST_SUITE_P(Points, CircleHitTest,
                         testing::Values(HitCase{"DiscCentre", true, 1.0f, {0, 0}, true},
                                         HitCase{"DiscRim", true, 1.0f, {0, 45}, true},
                                         HitCase{"DiscCorner", true, 1.0f, {45, 45}, false},
                                         HitCase{"RingHole", false, 1.0f, {0, 0}, false},
                                         HitCase{"RingHoleNearBand", false, 1.0f, {35, 0}, false},
                                         HitCase{"RingBand", false, 1.0f, {0, 45}, true},
                                         HitCase{"RingBandLeft", false, 1.0f, {-45, 1}, true},
                                         HitCase{"HalfDiscNearItsCentre", true, 0.5f, {0, 2}, true},
                                         HitCase{"HalfDiscWedge", true, 0.5f, {-10, 10}, true},
                                         HitCase{"HalfDiscGap", true, 0.5f, {0, -20}, false},
                                         HitCase{"HalfRingBand", false, 0.5f, {0, 45}, true},
                                         HitCase{"HalfRingHole", false, 0.5f, {0, 20}, false},
                                         HitCase{"HalfRingGap", false, 0.5f, {0, -45}, false}),
                         [](const auto& points) { return std::string(points.param.name); });

TEST_F(ShapedImageTest, WithoutASpriteTheWholeRectTakesHits) {
  CircleImage* circle = Circle();
  circle->fill = false;
  circle->Rebuild();
  EXPECT_TRUE(circle->IsRaycastLocationValid({200.0f, 200.0f}, nullptr)) << "the hole too";
}

// Half of the 100 wide rect is 50, so 80 becomes 50, and -3 becomes 0. The clamp runs during a
// frame, hence the step before each check.
TEST_F(ShapedImageTest, AThicknessOverHalfTheWidthIsClampedAtTheNextFrame) {
  CircleImage* circle = Circle();
  circle->thickness = 80.0f;
  runtime_.Step(0.02f);
  EXPECT_FLOAT_EQ(circle->thickness, 50.0f);
  circle->thickness = -3.0f;
  runtime_.Step(0.02f);
  EXPECT_FLOAT_EQ(circle->thickness, 0.0f);
}

TEST_F(ShapedImageTest, ClipImageByMoveVertMovesEachCornerAndZeroOffsetsChangeNothing) {
  auto [image, effect] = ImageWith<ClipImageByMoveVert>();
  effect->SetEnabled(false);
  const std::vector<Engine::UIVertex> plain = Triangles(*image);
  effect->SetEnabled(true);
  EXPECT_EQ(Triangles(*image), plain) << "zero offsets";
  effect->LT = {5, 0};
  effect->RB = {0, 7};
  const std::vector<Engine::UIVertex> stream = Triangles(*image);
  // The quad streams as bottom left, top left, top right, top right, bottom right, bottom left, so
  // index 1 is (0, 100) plus LT and index 4 is (100, 0) plus RB.
  ASSERT_EQ(stream.size(), 6u);
  EXPECT_EQ(stream[1].position, Engine::Vector3(5, 100, 0)) << "top left moved";
  EXPECT_EQ(stream[4].position, Engine::Vector3(100, 7, 0)) << "bottom right moved";
  EXPECT_EQ(stream[0].position, Engine::Vector3(0, 0, 0)) << "bottom left stays";
}

TEST_F(ShapedImageTest, MeshEffectsLeaveAnythingButASimpleImageAloneWithALogLine) {
  auto [image, effect] = ImageWith<SoulStoneClipEffect>(Engine::ImageType::Sliced);
  auto texture = std::make_shared<Engine::Texture2D>(32, 32);
  // The 8 pixel borders are what make the sliced image build more than a single quad.
  image->SetSprite(std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 32, 32}, Vector2{0.5f, 0.5f},
                                                    100.0f, Engine::Vector4{8, 8, 8, 8}));
  effect->SetEnabled(false);
  const std::vector<Engine::UIVertex> plain = Built(*image);
  ASSERT_GT(plain.size(), 4u) << "nine slices";
  // Capturing starts after the plain build, so the line must come from enabling the effect or from
  // the build after it.
  Engine::LogCapture log;
  effect->SetEnabled(true);
  EXPECT_EQ(Built(*image), plain);
  bool logged = false;
  for (const Engine::LogLine& line : log.Lines())
    logged = logged || line.text == kSimpleImageOnly;
  EXPECT_TRUE(logged);
}

TEST_F(ShapedImageTest, SoulStoneCutsTwoCornersOffAQuad) {
  auto [image, effect] = ImageWith<SoulStoneClipEffect>();
  const std::vector<Engine::UIVertex> v = Built(*image);
  ASSERT_EQ(v.size(), 8u);
  // Two quads meet along the line from (75, 100) to (25, 0). Together they form the square without
  // a triangle of side 25 at the bottom left and another at the top right. Each uv below is its
  // position divided by 100.
  const std::vector<Vector2> positions{{0, 25},   {0, 100},  {75, 100}, {25, 0},
                                       {75, 100}, {100, 75}, {100, 0},  {25, 0}};
  // Without a sprite the whole quad's uv is 0..1: centre 0.5, half extents 0.5.
  const std::vector<Vector2> uvs{{0, 0.25f}, {0, 1},     {0.75f, 1}, {0.25f, 0},
                                 {0.75f, 1}, {1, 0.75f}, {1, 0},     {0.25f, 0}};
  for (size_t i = 0; i < v.size(); ++i) {
    EXPECT_NEAR(v[i].position.x, positions[i].x, 1e-3f) << i;
    EXPECT_NEAR(v[i].position.y, positions[i].y, 1e-3f) << i;
    EXPECT_NEAR(v[i].uv0.x, uvs[i].x, 1e-4f) << i;
    EXPECT_NEAR(v[i].uv0.y, uvs[i].y, 1e-4f) << i;
  }
  EXPECT_EQ(image->Mesh().indices, (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
}

TEST_F(ShapedImageTest, CurveEffectLiftsTheMiddleHalfAUnitAndKeepsTheEnds) {
  auto [image, effect] = ImageWith<CurveEffect>();
  // A line of glyph-like points across 0..100, as a text's mesh has them.
  auto stream = [](std::vector<float> xs) {
    std::vector<Engine::UIVertex> vertices;
    for (float x : xs) {
      Engine::UIVertex vertex;
      vertex.position = {x, 10.0f, 0.0f};
      vertices.push_back(vertex);
    }
    return vertices;
  };
  Engine::VertexHelper helper;
  // The points span 0 to 100, so x = 50 reads the curve at 0.5, where the lift is 0.5, and x = 25
  // reads it at 0.25.
  helper.AddUIVertexTriangleStream(stream({0.0f, 50.0f, 100.0f, 25.0f, 75.0f, 100.0f}));
  effect->ModifyMesh(helper);
  std::vector<Engine::UIVertex> curved;
  helper.GetUIVertexStream(curved);
  ASSERT_EQ(curved.size(), 6u);
  EXPECT_NEAR(curved[0].position.y, 10.0f, 1e-4f) << "left end";
  EXPECT_NEAR(curved[1].position.y, 10.5f, 1e-4f) << "middle";
  EXPECT_NEAR(curved[2].position.y, 10.0f, 1e-4f) << "right end";
  EXPECT_NEAR(curved[3].position.y, 10.0f + CurveEffect::DefaultCurve().Evaluate(0.25f), 1e-4f);

  // FullRect reads the place across the rect (0..100 here too) and strength scales the lift.
  effect->m_CurveMode = CurveEffect::CurveMode::FullRect;
  effect->set_strength(2.0f);
  // These three points share x = 50 and have no width of their own, so only the rect can place
  // them at 50 / 100 = 0.5. The lift of 0.5 times strength 2 turns 10 into 11.
  Engine::VertexHelper again;
  again.AddUIVertexTriangleStream(stream({50.0f, 50.0f, 50.0f}));
  effect->ModifyMesh(again);
  again.GetUIVertexStream(curved);
  EXPECT_NEAR(curved[0].position.y, 11.0f, 1e-4f);
  static_cast<void>(image);
}

// With zero width, a place across it would be 0 / 0, which is NaN and would spread into y, so the
// vertices must come through unchanged.
TEST_F(ShapedImageTest, CurveEffectLeavesAMeshWithNoWidthAlone) {
  auto [image, effect] = ImageWith<CurveEffect>();
  image->GetRectTransform().SetSizeDelta({0.0f, 100.0f});
  effect->SetEnabled(false);
  const std::vector<Engine::UIVertex> plain = Built(*image);
  effect->SetEnabled(true);
  const std::vector<Engine::UIVertex> curved = Built(*image);
  EXPECT_EQ(curved, plain);
  for (const Engine::UIVertex& vertex : curved)
    EXPECT_FALSE(std::isnan(vertex.position.y));
}

}  // namespace
}  // namespace TavUI
