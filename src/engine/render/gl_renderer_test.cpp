#include "engine/render/gl_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/mesh/material.h"
#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/mesh_filter.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/mesh/texture_2d.h"
#include "engine/object/transform.h"
#include "engine/platform/platform_screen.h"
#include "engine/render/testing/render_test_window.h"
#include "engine/runtime.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"

// SDL keeps a D-Bus connection for the whole process, which the leak checker would report.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}

namespace Engine {
namespace {

struct Rgb {
  int r, g, b;
};

Rgb PixelAt(const RgbaImage& image, float fx, float fy) {
  // Fractions of the image from the top-left, as one looks at the PNG.
  const int x = static_cast<int>(fx * static_cast<float>(image.width - 1));
  const int y = static_cast<int>(fy * static_cast<float>(image.height - 1));
  const std::uint8_t* p = image.At(x, y);
  return {p[0], p[1], p[2]};
}

enum class Dominant { Red, Green, Blue };

bool Dominates(Rgb c, Dominant channel) {
  switch (channel) {
    case Dominant::Red:
      return c.r > 60 && c.r > 2 * c.g && c.r > 2 * c.b;
    case Dominant::Green:
      return c.g > 60 && c.g > 2 * c.r && c.g > 2 * c.b;
    case Dominant::Blue:
      return c.b > 60 && c.b > 2 * c.r && c.b > 2 * c.g;
  }
  return false;
}

class GlRendererTest : public Testing::RenderTestWindow {
 protected:
  void SetUp() override { OpenWindow({.width = 320, .height = 240}); }

  MeshRenderer* AddShape(const char* name, MeshShape shape, Vector3 position, Color color, int layer = 0,
                         bool lit = true) {
    MeshPart part;
    part.shape = shape;
    part.radius = 0.8f;
    part.size = Vector3(1.4f);
    SceneObject* object = SceneObject::Create(name);
    object->SetLayer(layer);
    object->GetTransform().SetPosition(position);
    object->AddComponent<MeshFilter>(BuildMesh({name, {part}}));
    auto material = std::make_shared<Material>(name);
    material->color = color;
    material->lit = lit;
    return object->AddComponent<MeshRenderer>(material);
  }

  Camera* AddCamera() {
    SceneObject* object = SceneObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->GetTransform().SetPosition({0, 0, -5});
    Camera* camera = object->AddComponent<Camera>();
    camera->backgroundColor = {0.1f, 0.2f, 0.8f, 1.0f};
    return camera;
  }
};

TEST_F(GlRendererTest, DrawsALitSceneOfPrimitivesAndWritesItAsPng) {
  Runtime runtime;
  AddCamera();
  SceneObject* sun = SceneObject::Create("Sun");
  sun->GetTransform().SetEulerAngles({30, 20, 0});
  sun->AddComponent<Light>();
  // The box is turned so that three faces with different shading show.
  MeshRenderer* box = AddShape("Red Box", MeshShape::Box, {-1.5f, 0, 0}, Color::red);
  box->GetTransform().SetEulerAngles({20, 35, 0});
  AddShape("Green Sphere", MeshShape::Sphere, {1.5f, 0, 0}, Color::green);
  // On a layer the camera does not draw: would cover the middle in white.
  AddShape("Hidden Box", MeshShape::Box, {0, 0, -3}, Color::white, 9)
      ->GetTransform()
      .SetLocalScale(Vector3(4));
  runtime.Step(0.016f);
  Camera::Main()->cullingMask = ~(1u << 9);

  const std::filesystem::path png = std::filesystem::path("render-output") / "lit-primitives.png";
  renderer_->RequestScreenshot(png);
  renderer_->RenderFrame();
  ASSERT_TRUE(std::filesystem::exists(png));
  const std::optional<RgbaImage> image = ReadPng(png);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, Screen::Width());
  EXPECT_EQ(image->height, Screen::Height());

  const struct {
    const char* label;
    float x, y;
    Dominant colour;
  } samples[] = {
      {"box, left of centre", 0.25f, 0.5f, Dominant::Red},
      {"sphere, right of centre", 0.75f, 0.5f, Dominant::Green},
      {"background, top left corner", 0.02f, 0.02f, Dominant::Blue},
      {"background, bottom middle (the hidden box stays hidden)", 0.5f, 0.95f, Dominant::Blue},
      {"background between the shapes", 0.5f, 0.5f, Dominant::Blue},
  };
  for (const auto& s : samples) {
    const Rgb c = PixelAt(*image, s.x, s.y);
    EXPECT_TRUE(Dominates(c, s.colour)) << s.label << ": " << c.r << ", " << c.g << ", " << c.b;
  }
  // Lit from above: the sphere's top is brighter than its bottom. A flipped image, a wrong
  // light direction or inward normals would turn this round.
  EXPECT_GT(PixelAt(*image, 0.69f, 0.42f).g, PixelAt(*image, 0.69f, 0.58f).g + 40);
}

TEST_F(GlRendererTest, UploadsMeshesOnceAndAgainAfterAChange) {
  Runtime runtime;
  AddCamera();
  // Unlit, so the vertex colours show as they are.
  MeshRenderer* box = AddShape("Box", MeshShape::Box, {0, 0, 0}, Color::white, 0, false);
  runtime.Step(0.016f);
  renderer_->RenderFrame();
  renderer_->RenderFrame();
  EXPECT_EQ(renderer_->CachedMeshCount(), 1u);
  // Recolour the mesh in place: the next frame must show the change.
  std::shared_ptr<Mesh> mesh = box->GetComponent<MeshFilter>()->GetMesh();
  mesh->SetColors(std::vector<Color>(mesh->Vertices().size(), Color::green));
  mesh.reset();
  renderer_->RenderFrame();
  const RgbaImage image = renderer_->ReadPixels();
  EXPECT_TRUE(Dominates(PixelAt(image, 0.5f, 0.5f), Dominant::Green));
  // A destroyed mesh's GPU copy is freed.
  DestroyImmediate(&box->GetSceneObject());
  renderer_->RenderFrame();
  EXPECT_EQ(renderer_->CachedMeshCount(), 0u);
}

TEST_F(GlRendererTest, ObjectsSharingAMeshAndMaterialDrawAsOneCallWithTheSamePixels) {
  Runtime runtime;
  AddCamera();
  SceneObject* sun = SceneObject::Create("Sun");
  sun->GetTransform().SetEulerAngles({30, 20, 0});
  sun->AddComponent<Light>();
  MeshPart part;
  part.shape = MeshShape::Capsule;
  part.radius = 0.25f;
  part.height = 0.9f;
  // A copy has no detail levels, so every capsule draws this very mesh.
  const auto shared = std::make_shared<Mesh>(*BuildMesh({"capsule", {part}}));
  const auto material = std::make_shared<Material>("shared");
  // Turned and scaled each its own way, so a wrong model or normal matrix per instance shows.
  std::vector<MeshFilter*> filters;
  for (int i = 0; i < 12; ++i) {
    SceneObject* object = SceneObject::Create("capsule");
    Transform& transform = object->GetTransform();
    transform.SetPosition({-2.5f + static_cast<float>(i % 4) * 1.6f, -1.0f + static_cast<float>(i / 4), 0});
    transform.SetEulerAngles({static_cast<float>(i) * 30.0f, static_cast<float>(i) * 17.0f, 0});
    transform.SetLocalScale(Vector3(0.8f + 0.05f * static_cast<float>(i)));
    filters.push_back(object->AddComponent<MeshFilter>(shared));
    object->AddComponent<MeshRenderer>(material);
  }
  runtime.Step(0.016f);
  renderer_->RenderFrame();
  EXPECT_EQ(renderer_->LastFrameStatistics().drawCalls, 1);
  EXPECT_EQ(renderer_->LastFrameStatistics().vertices, 12 * shared->VertexCount());
  const RgbaImage batched = renderer_->ReadPixels();

  // A copy of the mesh each: one draw an object, which is how the picture must look.
  for (MeshFilter* filter : filters)
    filter->GetMesh();
  renderer_->RenderFrame();
  EXPECT_EQ(renderer_->LastFrameStatistics().drawCalls, 12);
  const RgbaImage separate = renderer_->ReadPixels();
  EXPECT_TRUE(batched.pixels == separate.pixels);
  const Rgb background = PixelAt(separate, 0.02f, 0.02f);
  int covered = 0;
  for (std::size_t i = 0; i + 2 < separate.pixels.size(); i += 4)
    covered += separate.pixels[i] != background.r || separate.pixels[i + 2] != background.b;
  EXPECT_GT(covered, static_cast<int>(separate.pixels.size() / 4 / 20)) << "the capsules did not draw";
}

TEST_F(GlRendererTest, SmallObjectsAtTheirDetailLevelLookAsAtFullDetail) {
  Runtime runtime;
  AddCamera();
  SceneObject* sun = SceneObject::Create("Sun");
  sun->GetTransform().SetEulerAngles({30, 20, 0});
  sun->AddComponent<Light>();
  // A ball with a ring round it and a stalk, finely cut, about 40 pixels across.
  MeshPart ball;
  ball.shape = MeshShape::Sphere;
  ball.radius = 0.3f;
  ball.segments = 64;
  ball.rings = 32;
  ball.color = Color::red;
  MeshPart ring;
  ring.shape = MeshShape::Torus;
  ring.radius = 0.3f;
  ring.tubeRadius = 0.05f;
  ring.segments = 48;
  ring.tubeSegments = 24;
  ring.color = Color(1.0f, 0.9f, 0.1f, 1.0f);
  MeshPart stalk;
  stalk.shape = MeshShape::Cylinder;
  stalk.radius = 0.04f;
  stalk.topRadius = 0.03f;
  stalk.height = 0.3f;
  stalk.segments = 32;
  stalk.position = {0.0f, 0.35f, 0.0f};
  stalk.color = Color::green;
  const std::shared_ptr<Mesh> mesh = BuildMesh({"fruit", {ball, ring, stalk}});
  const auto material = std::make_shared<Material>("fruit");
  std::vector<MeshFilter*> filters;
  for (int i = 0; i < 12; ++i) {
    SceneObject* object = SceneObject::Create("fruit");
    Transform& transform = object->GetTransform();
    transform.SetPosition(
        {-2.4f + static_cast<float>(i % 4) * 1.6f, -1.2f + static_cast<float>(i / 4) * 1.2f, 0});
    transform.SetEulerAngles({static_cast<float>(i) * 25.0f, static_cast<float>(i) * 40.0f, 0});
    filters.push_back(object->AddComponent<MeshFilter>(mesh));
    object->AddComponent<MeshRenderer>(material);
  }
  runtime.Step(0.016f);
  renderer_->RenderFrame();
  const FrameStatistics coarse = renderer_->LastFrameStatistics();
  const RgbaImage detailed = renderer_->ReadPixels();
  for (MeshFilter* filter : filters)
    filter->SetSharedMesh(std::make_shared<Mesh>(*mesh));  // a copy has no detail levels
  renderer_->RenderFrame();
  const FrameStatistics full = renderer_->LastFrameStatistics();
  const RgbaImage reference = renderer_->ReadPixels();

  EXPECT_LT(coarse.vertices * 3, full.vertices);
  int covered = 0;
  int coveredCoarse = 0;
  int changed = 0;
  const Rgb background = PixelAt(reference, 0.02f, 0.02f);
  for (std::size_t i = 0; i + 3 < reference.pixels.size(); i += 4) {
    const std::uint8_t* a = &reference.pixels[i];
    const std::uint8_t* b = &detailed.pixels[i];
    covered += a[0] != background.r || a[2] != background.b;
    coveredCoarse += b[0] != background.r || b[2] != background.b;
    changed += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 48;
  }
  ASSERT_GT(covered, 2000);
  // The same outlines to a pixel here and there; what changes lies along the edges and the thin
  // ring, a pixel wide (a wrong level, normal or placement changes most of the pixels).
  EXPECT_NEAR(coveredCoarse, covered, covered / 20);
  EXPECT_LT(changed, covered / 8) << changed << " of " << covered << " pixels changed";
}

// A square facing the camera, 4 units wide: its left corners red, its right ones blue, so no
// triangle has one colour; u runs left to right.
std::shared_ptr<Mesh> TwoColouredSquare() {
  auto mesh = std::make_shared<Mesh>("square");
  mesh->SetVertices({{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}});
  mesh->SetNormals(std::vector<Vector3>(4, Vector3(0, 0, -1)));
  const Color32 red{255, 0, 0, 255};
  const Color32 blue{0, 0, 255, 255};
  mesh->SetColors(std::vector<Color32>{red, red, blue, blue});
  mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  return mesh;
}

// Each draw's program holds only what its material uses: every feature must still show, and
// none may show where the material does not ask for it.
TEST_F(GlRendererTest, EachMaterialSettingShowsInThePicture) {
  Runtime runtime;
  AddCamera()->backgroundColor = Color::black;
  const Color ambient = RenderSettings::AmbientLight();
  RenderSettings::SetAmbientLight({0.1f, 0.1f, 0.1f, 1.0f});
  // Shines along +z, from the camera onto the square's front.
  SceneObject* sun = SceneObject::Create("Sun");
  Light* light = sun->AddComponent<Light>();
  // Left texel clear orange, right texel opaque green.
  auto texture = std::make_shared<Texture2D>(2, 1);
  texture->SetPixel(0, 0, {255, 128, 0, 0});
  texture->SetPixel(1, 0, {0, 255, 0, 255});
  texture->filter = TextureFilter::Point;

  struct Case {
    const char* label;
    std::function<void(Material&)> setUp;
    float turnY;      // degrees: 180 shows the square's back
    Rgb left, right;  // expected at a quarter and three quarters of the square's width
  };
  const Case cases[] = {
      {"unlit vertex colours blend across each triangle",
       [](Material& m) { m.lit = false; },
       0,
       {191, 0, 64},
       {64, 0, 191}},
      {"unlit without vertex colours: the material colour",
       [](Material& m) {
         m.lit = false;
         m.useVertexColors = false;
         m.color = Color(0.0f, 1.0f, 0.0f, 1.0f);
       },
       0,
       {0, 255, 0},
       {0, 255, 0}},
      {"texture times material colour",
       [&texture](Material& m) {
         m.lit = false;
         m.useVertexColors = false;
         m.mainTexture = texture;
         m.color = Color(1.0f, 0.5f, 1.0f, 1.0f);
       },
       0,
       {255, 64, 0},
       {0, 128, 0}},
      {"cut-out drops the clear texel",
       [&texture](Material& m) {
         m.lit = false;
         m.useVertexColors = false;
         m.mainTexture = texture;
         m.alphaCutoff = 0.5f;
       },
       0,
       {0, 0, 0},
       {0, 255, 0}},
      {"lit front: the light plus the ambient",
       [](Material& m) {
         m.useVertexColors = false;
         m.color = Color(0.5f, 0.5f, 0.5f, 1.0f);
       },
       0,
       {140, 140, 140},
       {140, 140, 140}},
      {"a culled back draws nothing",
       [](Material& m) {
         m.useVertexColors = false;
         m.color = Color(0.5f, 0.5f, 0.5f, 1.0f);
       },
       180,
       {0, 0, 0},
       {0, 0, 0}},
      {"a double-sided back is lit as if it faced the light",
       [](Material& m) {
         m.useVertexColors = false;
         m.color = Color(0.5f, 0.5f, 0.5f, 1.0f);
         m.doubleSided = true;
       },
       180,
       {140, 140, 140},
       {140, 140, 140}},
  };
  const auto near = [](Rgb a, Rgb b) {
    return std::abs(a.r - b.r) <= 6 && std::abs(a.g - b.g) <= 6 && std::abs(a.b - b.b) <= 6;
  };
  for (const Case& c : cases) {
    SceneObject* object = SceneObject::Create("square");
    object->GetTransform().SetEulerAngles({0, c.turnY, 0});
    object->AddComponent<MeshFilter>(TwoColouredSquare());
    auto material = std::make_shared<Material>("square");
    c.setUp(*material);
    object->AddComponent<MeshRenderer>(material);
    runtime.Step(0.016f);
    renderer_->RenderFrame();
    const RgbaImage image = renderer_->ReadPixels();
    // A 60 degree view 5 units away, 4:3: the square spans 0.24 to 0.76 of the width, and
    // these are a quarter of its width in from each side.
    const Rgb leftPixel = PixelAt(image, 0.37f, 0.5f);
    const Rgb rightPixel = PixelAt(image, 0.63f, 0.5f);
    EXPECT_TRUE(near(leftPixel, c.left))
        << c.label << ", left: " << leftPixel.r << ", " << leftPixel.g << ", " << leftPixel.b;
    EXPECT_TRUE(near(rightPixel, c.right))
        << c.label << ", right: " << rightPixel.r << ", " << rightPixel.g << ", " << rightPixel.b;
    DestroyImmediate(object);
  }

  // The lights are read again each frame: a dimmer light gives a darker front.
  SceneObject* object = SceneObject::Create("square");
  object->AddComponent<MeshFilter>(TwoColouredSquare());
  auto material = std::make_shared<Material>("square");
  material->useVertexColors = false;
  object->AddComponent<MeshRenderer>(material);
  runtime.Step(0.016f);
  renderer_->RenderFrame();
  const Rgb bright = PixelAt(renderer_->ReadPixels(), 0.5f, 0.5f);
  light->intensity = 0.4f;
  renderer_->RenderFrame();
  const Rgb dim = PixelAt(renderer_->ReadPixels(), 0.5f, 0.5f);
  EXPECT_EQ(bright.g, 255);
  EXPECT_NEAR(dim.g, 128, 6);
  RenderSettings::SetAmbientLight(ambient);
}

TEST_F(GlRendererTest, OverlaysDrawAfterTheSceneInSortingOrder) {
  Runtime runtime;
  AddCamera();
  struct Recorder : IOverlayRenderer {
    Recorder(int order, std::vector<int>& log) : order_(order), log_(log) {}
    int SortingOrder() const override { return order_; }
    void DrawOverlay(const OverlayContext& context) override {
      EXPECT_EQ(context.width, Screen::Width());
      log_.push_back(order_);
    }
    int order_;
    std::vector<int>& log_;
  };
  std::vector<int> drawn;
  Recorder top(10, drawn);
  Recorder bottom(-5, drawn);
  renderer_->Overlays().Add(top);
  renderer_->Overlays().Add(bottom);
  renderer_->RenderFrame();
  EXPECT_EQ(drawn, (std::vector<int>{-5, 10}));
}

}  // namespace
}  // namespace Engine
