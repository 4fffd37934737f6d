#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/log.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_test_scene.h"

namespace Engine {
namespace {

using Testing::MakeCanvas;
using Testing::MakeImage;

// Moves the top two corners of a simple quad right by `shift`: the shape of an effect that
// skews or clips an image by moving its corners.
class SkewTop : public Behaviour, public IMeshModifier {
 public:
  explicit SkewTop(float shift) : shift_(shift) {}
  void ModifyMesh(VertexHelper& vertices) override {
    for (const int topCorner : {1, 2}) {
      UIVertex vertex;
      vertices.PopulateUIVertex(vertex, topCorner);
      vertex.position.x += shift_;
      vertices.SetUIVertex(vertex, topCorner);
    }
  }

 private:
  float shift_;
};

float MeshArea(const UiMesh& mesh) {
  float area = 0.0f;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vector3 a = mesh.vertices[mesh.indices[i]].position;
    const Vector3 b = mesh.vertices[mesh.indices[i + 1]].position;
    const Vector3 c = mesh.vertices[mesh.indices[i + 2]].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

class ImageMeshTest : public ::testing::Test {
 protected:
  ImageMeshTest() {
    canvas_ = MakeCanvas(runtime_, "Canvas", 400, 400);
    // 40 x 40 pixels with a 10-pixel border on every side; 100 pixels a unit like the canvas.
    texture_ = std::make_shared<Texture2D>(40, 40);
    sprite_ = std::make_shared<Sprite>(texture_, Rect{0, 0, 40, 40}, Vector2{0.5f, 0.5f}, 100.0f,
                                       Vector4{10, 10, 10, 10});
  }
  ~ImageMeshTest() override { Screen::Reset(); }

  Image* MakeSpriteImage(ImageType type, Rect area = {0, 0, 200, 100}) {
    Image* image = MakeImage(runtime_, "Image", &canvas_->GetSceneObject(), area);
    image->SetSprite(sprite_);
    image->SetType(type);
    return image;
  }

  Runtime runtime_;
  Canvas* canvas_ = nullptr;
  std::shared_ptr<Texture2D> texture_;
  std::shared_ptr<Sprite> sprite_;
};

TEST_F(ImageMeshTest, ASimpleImageIsOneQuadThatMeshModifiersRewrite) {
  Image* image = MakeImage(runtime_, "Plain", &canvas_->GetSceneObject(), {0, 0, 200, 100}, Color::red);
  image->Rebuild();
  const UiMesh& mesh = image->Mesh();
  ASSERT_EQ(mesh.vertices.size(), 4u);
  // Bottom-left, top-left, top-right, bottom-right; triangles 0-1-2 and 2-3-0.
  const Vector2 corners[4] = {{0, 0}, {0, 100}, {200, 100}, {200, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Vector2(mesh.vertices[static_cast<std::size_t>(i)].position), corners[i]) << "corner " << i;
    EXPECT_EQ(mesh.vertices[static_cast<std::size_t>(i)].color, (Color32{255, 0, 0, 255}));
  }
  EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));

  image->GetSceneObject().AddComponent<SkewTop>(30.0f);
  image->SetVerticesDirty();
  image->Rebuild();
  EXPECT_EQ(Vector2(image->Mesh().vertices[1].position), Vector2(30, 100));
  EXPECT_EQ(Vector2(image->Mesh().vertices[2].position), Vector2(230, 100));
  EXPECT_EQ(Vector2(image->Mesh().vertices[0].position), Vector2(0, 0)) << "bottom corners stay";
}

TEST_F(ImageMeshTest, SlicedTiledAndFilledVertexCounts) {
  struct Case {
    const char* label;
    ImageType type;
    bool fillCenter;
    std::size_t vertices;
  } cases[] = {
      {"sliced: nine cells", ImageType::Sliced, true, 36},
      {"sliced without centre", ImageType::Sliced, false, 32},
      // Inner part 100 x 50 units tiled by 20 x 20 tiles: 5 x 3 (last row cut), plus 4 edges of
      // 5, 5, 3, 3 tiles and 4 corners.
      {"tiled", ImageType::Tiled, true, (15 + 16 + 4) * 4},
      {"filled radial 360, full", ImageType::Filled, true, 16},
  };
  for (const Case& c : cases) {
    Image* image = MakeSpriteImage(c.type, {0, 0, 120, 70});
    image->SetFillCenter(c.fillCenter);
    image->Rebuild();
    EXPECT_EQ(image->Mesh().vertices.size(), c.vertices) << c.label;
    EXPECT_EQ(image->Mesh().indices.size(), c.vertices / 4 * 6) << c.label;
    runtime_.DestroyImmediate(&image->GetSceneObject());
  }
}

TEST_F(ImageMeshTest, SlicedBordersKeepTheirSizeAndShrinkWhenTheRectIsTooSmall) {
  Image* image = MakeSpriteImage(ImageType::Sliced, {0, 0, 200, 100});
  image->Rebuild();
  // Second column's left edge: 10 sprite pixels at 100 pixels a unit on a 100-unit canvas = 10.
  EXPECT_FLOAT_EQ(image->Mesh().vertices[4 * 3].position.x, 10.0f);
  image->GetRectTransform().SetSizeDelta({12, 100});
  image->Rebuild();
  // 12 units for two 10-unit borders: each shrinks to 6.
  EXPECT_FLOAT_EQ(image->Mesh().vertices[4 * 3].position.x, 6.0f);
  EXPECT_NEAR(MeshArea(image->Mesh()), 12.0f * 100.0f, 0.01f);
}

TEST_F(ImageMeshTest, FilledImagesCoverTheirFractionOfTheRect) {
  // Radial fills sweep an angle, so the area is the amount only where each quarter's share is
  // 0, a half or whole; a third of Radial90 is a 30-degree wedge: tan(30) / 2 of the rect.
  struct Case {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    std::size_t quads;
    float coveredFraction;
  } cases[] = {
      {FillMethod::Radial360, 0, true, 0.25f, 1, 0.25f},
      {FillMethod::Radial360, 0, true, 0.5f, 2, 0.5f},
      {FillMethod::Radial360, 0, true, 1.0f, 4, 1.0f},
      {FillMethod::Radial360, 2, false, 0.625f, 3, 0.625f},
      {FillMethod::Radial180, 1, true, 0.25f, 1, 0.25f},
      {FillMethod::Radial180, 0, false, 0.75f, 2, 0.75f},
      {FillMethod::Radial90, 0, true, 0.5f, 1, 0.5f},
      {FillMethod::Radial90, 3, false, 1.0f, 1, 1.0f},
      {FillMethod::Radial90, 1, true, 1.0f / 3.0f, 1, std::tan(Mathf::Deg2Rad(30.0f)) / 2.0f},
      {FillMethod::Horizontal, 0, true, 0.3f, 1, 0.3f},
      {FillMethod::Vertical, 1, true, 0.8f, 1, 0.8f},
      {FillMethod::Radial360, 0, true, 0.0f, 0, 0.0f},
  };
  const float fullArea = 200.0f * 100.0f;
  for (const Case& c : cases) {
    Image* image = MakeSpriteImage(ImageType::Filled);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    image->Rebuild();
    const auto label = ::testing::Message() << "method " << static_cast<int>(c.method) << " origin "
                                            << c.origin << " amount " << c.amount;
    EXPECT_EQ(image->Mesh().vertices.size(), c.quads * 4) << label;
    EXPECT_NEAR(MeshArea(image->Mesh()), fullArea * c.coveredFraction, fullArea * 0.001f) << label;
    runtime_.DestroyImmediate(&image->GetSceneObject());
  }
}

TEST_F(ImageMeshTest, RadialFillsStartAtTheirOriginAndTurnTheRightWay) {
  // A quarter of a clockwise 360 fill from the bottom covers the bottom-left quarter; counter-
  // clockwise, the bottom-right one. Sampled by the centroid of the mesh's vertices.
  struct Case {
    bool clockwise;
    float expectedSide;  // sign of the centroid's x relative to the centre
  } cases[] = {{true, -1.0f}, {false, 1.0f}};
  for (const Case& c : cases) {
    Image* image = MakeSpriteImage(ImageType::Filled, {0, 0, 100, 100});
    image->SetFillMethod(FillMethod::Radial360);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(0.25f);
    image->Rebuild();
    Vector2 sum{0.0f};
    for (const UIVertex& vertex : image->Mesh().vertices)
      sum += Vector2(vertex.position);
    const Vector2 centroid = sum / static_cast<float>(image->Mesh().vertices.size());
    EXPECT_EQ(std::copysign(1.0f, centroid.x - 50.0f), c.expectedSide) << c.clockwise;
    EXPECT_LT(centroid.y, 50.0f) << "starts from the bottom";
    runtime_.DestroyImmediate(&image->GetSceneObject());
  }
}

TEST_F(ImageMeshTest, NativeSizePreserveAspectAndBadFillSettings) {
  Image* image = MakeSpriteImage(ImageType::Simple, {0, 0, 200, 100});
  image->SetNativeSize();
  EXPECT_EQ(image->GetRectTransform().GetRect().Size(), Vector2(40, 40));

  image->GetRectTransform().SetSizeDelta({200, 100});
  image->SetPreserveAspect(true);
  image->Rebuild();
  // A square sprite in a 200 x 100 rect: 100 x 100, centred by the pivot (0 here: at the left).
  EXPECT_NEAR(MeshArea(image->Mesh()), 100.0f * 100.0f, 0.01f);

  LogCapture log;
  image->SetFillMethod(FillMethod::Horizontal);
  image->SetFillOrigin(3);
  EXPECT_EQ(image->FillOrigin(), 0);
  EXPECT_TRUE(log.Contains("fill origin"));
  image->SetFillAmount(7.0f);
  EXPECT_EQ(image->FillAmount(), 1.0f);
}

TEST_F(ImageMeshTest, ARawImageDrawsItsUvRect) {
  auto* raw = Testing::MakeRect(runtime_, "Raw", &canvas_->GetSceneObject(), {0, 0, 10, 10})
                  ->AddComponent<RawImage>();
  raw->SetTexture(std::make_shared<Texture2D>(64, 32));
  raw->SetUvRect({0.5f, 0.0f, 0.5f, 1.0f});
  raw->SetNativeSize();
  raw->Rebuild();
  EXPECT_EQ(raw->GetRectTransform().GetRect().Size(), Vector2(32, 32));
  EXPECT_EQ(raw->Mesh().vertices[0].uv0, Vector2(0.5f, 0.0f));
  EXPECT_EQ(raw->Mesh().vertices[2].uv0, Vector2(1.0f, 1.0f));
}

TEST(VertexHelperTest, FaultyIndicesAndPartialTrianglesAreDroppedWithALogLine) {
  LogCapture log;
  VertexHelper builder;
  builder.AddVert({0, 0, 0}, {}, {0, 0});
  builder.AddVert({1, 0, 0}, {}, {1, 0});
  builder.AddTriangle(0, 1, 2);
  EXPECT_EQ(builder.CurrentIndexCount(), 0);
  std::vector<UIVertex> stream(4);
  builder.AddUIVertexTriangleStream(stream);
  EXPECT_EQ(builder.CurrentVertCount(), 5);
  EXPECT_EQ(builder.CurrentIndexCount(), 3);
  UIVertex out;
  out.uv0 = {7, 7};
  builder.PopulateUIVertex(out, 99);
  EXPECT_EQ(out.uv0, Vector2(7, 7));
  EXPECT_GE(log.Lines().size(), 3u);
}

}  // namespace
}  // namespace Engine
