// Core components in templates: cameras, lights, meshes by path and inline, renderers with
// inline materials, layers by name; and what such files get wrong.

#include "engine/engine_components.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/mesh/mesh_filter.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/mesh/mesh_resource.h"
#include "engine/object/transform.h"
#include "engine/resources/resource_test_folder.h"
#include "engine/runtime.h"
#include "engine/scene/camera.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/light.h"

namespace Engine {
namespace {

// The height of 2 differs from the other sides, so a bounds check on y shows that the size was
// read. The outer "mesh" member is what marks the file as a mesh; a file without it is refused in
// the last test.
constexpr std::string_view kBoxMesh = R"({"mesh": {"name": "Crate", "color": "#808080",
  "parts": [{"shape": "box", "size": [1, 2, 1]}]}})";

// Gives each test a runtime, a resource folder holding the crate mesh, and the core components
// registered in the global registry. That registry outlives the fixture, so registration is
// repeated for each test and relies on repeats doing no harm.
class EngineComponentsTest : public ::testing::Test {
 protected:
  // The members are already constructed when this body runs, so the folder can take the file. It
  // is written before any test loads something, because the folder is indexed at the first load.
  EngineComponentsTest() {
    RegisterCoreComponents();
    folder.Write("Meshes/Crate.json", kBoxMesh);
  }

  // The template at path, instantiated.
  SceneObject* Spawn(std::string_view path) {
    // Load returns the template's original and Instantiate makes the object under test from it. A
    // failed load gives null, which the tests assert on before going further.
    SceneObject* original = Resources::Load<SceneObject>(path);
    return original != nullptr ? runtime.Instantiate(*original) : nullptr;
  }

  Runtime runtime;
  TestResourceFolder folder;
};

// The mesh of the child's filter; null when anything on the way is missing.
std::shared_ptr<Mesh> MeshOfChild(const SceneObject* object, int child) {
  const SceneObject* found = object != nullptr ? object->GetChild(child) : nullptr;
  const MeshFilter* filter = found != nullptr ? found->GetComponent<MeshFilter>() : nullptr;
  return filter != nullptr ? filter->SharedMesh() : nullptr;
}

TEST_F(EngineComponentsTest, RegisteringTwiceIsHarmless) {
  LogCapture log;
  // With the fixture's constructor this makes the second and third registration. The default
  // argument and the explicit Global() mean the same registry, and the empty log shows that a
  // repeat is not reported as a duplicate.
  RegisterCoreComponents();
  RegisterCoreComponents(ComponentRegistry::Global());
  EXPECT_TRUE(log.Lines().empty());
  for (const char* name : {"Camera", "Light", "MeshFilter", "MeshRenderer"})
    EXPECT_NE(ComponentRegistry::Global().Find(name), nullptr) << name;
}

// The field values are meant to be told apart from each other, and the enum, the colour and the
// rectangle arrive in their JSON forms: a name, a hex string and a list.
TEST_F(EngineComponentsTest, ACameraAndALightTakeTheirFields) {
  folder.Write("Board.json", R"({"template": {"children": [
    {"name": "Camera", "tag": "MainCamera", "components": [{"class": "Camera", "fields": {
      "orthographic": true, "orthographicSize": 3.5, "fieldOfView": 40, "nearClipPlane": 0.1,
      "farClipPlane": 50, "clearFlags": "Depth", "backgroundColor": "#102030",
      "rect": [0, 0, 0.5, 1], "depth": 2, "cullingMask": 256}}]},
    {"name": "Sun", "components": [{"class": "Light", "fields": {"color": [1, 0.9, 0.8], "intensity": 1.5}}]}]}})");
  LogCapture log;
  SceneObject* board = Spawn("Board");
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(log.Lines().empty());

  const Camera* camera = board->GetComponentInChildren<Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(camera->orthographic);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 3.5f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
  EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.1f);
  EXPECT_FLOAT_EQ(camera->farClipPlane, 50.0f);
  EXPECT_EQ(camera->clearFlags, CameraClearFlags::Depth);
  // The green byte of #102030 is 0x20, which is 32 of 255, about 0.1255.
  EXPECT_NEAR(camera->backgroundColor.g, 32.0f / 255.0f, 1e-4f);
  // The list runs x, y, width, height, so the third number is the width.
  EXPECT_FLOAT_EQ(camera->rect.width, 0.5f);
  EXPECT_FLOAT_EQ(camera->depth, 2.0f);
  // The mask has one bit per layer: 256 is 1 << 8, so layer 8 is seen and layer 0 is not.
  EXPECT_TRUE(camera->SeesLayer(8));
  EXPECT_FALSE(camera->SeesLayer(0));
  // The tag "MainCamera" in the template makes this camera the main one. The template's original
  // carries the same tag, yet the instantiated copy must be the one found.
  EXPECT_EQ(Camera::Main(), camera) << "the copy is a live camera";

  const Light* sun = board->GetComponentInChildren<Light>();
  ASSERT_NE(sun, nullptr);
  EXPECT_FLOAT_EQ(sun->intensity, 1.5f);
  EXPECT_FLOAT_EQ(sun->color.b, 0.8f);
}

// Covers who shares a mesh: two filters naming one file, though spelt in different case, and two
// copies of a template with an inline mesh. Sharing is checked by comparing pointers, not
// contents.
TEST_F(EngineComponentsTest, MeshesComeFromFilesOrInlineAndCopiesShareThem) {
  folder.Write("Things.json", R"({"template": {"children": [
    {"name": "FromFile", "components": [{"class": "MeshFilter", "fields": {"mesh": "Meshes/Crate"}}]},
    {"name": "AlsoFromFile", "components": [{"class": "MeshFilter", "fields": {"mesh": "meshes/crate"}}]},
    {"name": "Inline", "components": [{"class": "MeshFilter", "fields": {"mesh":
      {"name": "Ball", "parts": [{"shape": "sphere", "radius": 0.25, "color": "#FF0000"}]}}}]}]}})");
  LogCapture log;
  SceneObject* original = Resources::Load<SceneObject>("Things");
  ASSERT_NE(original, nullptr);
  SceneObject* first = runtime.Instantiate(*original);
  SceneObject* second = runtime.Instantiate(*original);
  EXPECT_TRUE(log.Lines().empty());

  const std::shared_ptr<Mesh> crate = MeshOfChild(first, 0);
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->Name(), "Crate");
  // A box has 6 faces of 2 triangles each.
  EXPECT_EQ(crate->TriangleCount(), 12);
  EXPECT_FLOAT_EQ(crate->GetBounds().Size().y, 2.0f);
  EXPECT_EQ(MeshOfChild(first, 1), crate) << "one mesh a file";
  EXPECT_EQ(MeshResources::Load("Meshes/Crate"), crate);

  const std::shared_ptr<Mesh> ball = MeshOfChild(first, 2);
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->Name(), "Ball");
  // A radius of 0.25 makes the ball 0.5 wide.
  EXPECT_FLOAT_EQ(ball->GetBounds().Size().x, 0.5f);
  ASSERT_FALSE(ball->Colors().empty());
  EXPECT_EQ(ball->Colors().front().r, 255);
  // The inline description is turned into a mesh once for the original, and instantiating again
  // hands on that mesh instead of building another.
  EXPECT_EQ(MeshOfChild(second, 2), ball) << "copies share";
}

// Unloading makes the next load look at the file again, but the text decides whether a new mesh is
// built. The order matters: the unchanged file is tried first, then the file is rewritten and the
// resources are unloaded once more.
TEST_F(EngineComponentsTest, AMeshFileChangedOnDiskIsBuiltAgainAfterUnloading) {
  const std::shared_ptr<Mesh> before = MeshResources::Load("Meshes/Crate");
  ASSERT_NE(before, nullptr);
  Resources::UnloadAll();
  EXPECT_EQ(MeshResources::Load("Meshes/Crate"), before) << "same text: same mesh";
  folder.Write("Meshes/Crate.json",
               R"({"mesh": {"parts": [{"shape": "box"}, {"shape": "box", "position": [2, 0, 0]}]}})");
  Resources::UnloadAll();
  const std::shared_ptr<Mesh> after = MeshResources::Load("Meshes/Crate");
  ASSERT_NE(after, nullptr);
  // The test still holds the old mesh, so its address cannot have been reused, and a different
  // pointer really means a different mesh.
  EXPECT_NE(after, before);
  // Two boxes of 12 triangles each.
  EXPECT_EQ(after->TriangleCount(), 24);
  EXPECT_EQ(after->Name(), "Crate") << "named after the file when the description is not";
}

// Glass uses the single "material" field with every value set away from plain opaque drawing;
// Layers uses the "materials" list, where each entry sets only a little and the rest keeps its
// defaults.
TEST_F(EngineComponentsTest, ARendererTakesItsMaterialsInline) {
  folder.Write("Glass.json", R"({"template": {"components": [
    {"class": "MeshFilter", "fields": {"mesh": "Meshes/Crate"}},
    {"class": "MeshRenderer", "fields": {"sortingOrder": 3, "material": {"name": "Glass",
      "color": [0.5, 0.5, 1, 0.4], "vertexColors": false, "transparent": true, "doubleSided": true,
      "lit": false, "alphaCutoff": 0.1}}}]}})");
  folder.Write("Layers.json", R"({"template": {"components": [
    {"class": "MeshRenderer", "fields": {"materials": [{"color": "#FF0000"}, {"renderQueue": 2450, "transparent": true}]}}]}})");
  LogCapture log;
  SceneObject* glass = Spawn("Glass");
  SceneObject* layered = Spawn("Layers");
  ASSERT_NE(glass, nullptr);
  ASSERT_NE(layered, nullptr);
  EXPECT_TRUE(log.Lines().empty());

  const MeshRenderer* renderer = glass->GetComponent<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->sortingOrder, 3);
  ASSERT_NE(renderer->SharedMaterial(), nullptr);
  const Material& material = *renderer->SharedMaterial();
  EXPECT_EQ(material.name, "Glass");
  EXPECT_FLOAT_EQ(material.color.a, 0.4f);
  EXPECT_FALSE(material.useVertexColors);
  EXPECT_TRUE(material.IsTransparent());
  // The file names no queue here, so this value comes from "transparent" alone.
  EXPECT_EQ(material.renderQueue, kTransparentQueue);
  EXPECT_TRUE(material.doubleSided);
  EXPECT_FALSE(material.lit);
  EXPECT_FLOAT_EQ(material.alphaCutoff, 0.1f);
  // The renderer has no mesh field in the template; it gets the mesh from the MeshFilter on the
  // same object.
  EXPECT_NE(renderer->GetMesh(), nullptr);

  const MeshRenderer* layeredRenderer = layered->GetComponent<MeshRenderer>();
  ASSERT_NE(layeredRenderer, nullptr);
  const auto& materials = layeredRenderer->SharedMaterials();
  ASSERT_EQ(materials.size(), 2u);
  EXPECT_FALSE(materials[0]->IsTransparent());
  // In the JSON text the queue stands before "transparent", so the 2450 does not survive merely by
  // being the later setting.
  EXPECT_EQ(materials[1]->renderQueue, 2450) << "a queue given wins over the one transparent sets";
  // Only the queue is overridden; "transparent" still sets the blend mode.
  EXPECT_EQ(materials[1]->blendMode, BlendMode::Transparent);
}

// A layer may be a name or a number, and a name that is not known leaves the object on layer 0
// instead of failing the template. Unlike the mesh path "meshes/crate" above, a layer name must
// match in case.
TEST_F(EngineComponentsTest, LayersAreNamedOrNumbered) {
  folder.Write("Piece.json", R"({"template": {"layer": "Match", "children": [
    {"name": "ByNumber", "layer": 9}, {"name": "Unknown", "layer": "Board"}, {"name": "Lower", "layer": "match"}]}})");
  LogCapture log;
  SceneObject* piece = Spawn("Piece");
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->Layer(), LayerMask::NameToLayer("Match"));
  EXPECT_EQ(piece->GetChild(0)->Layer(), 9);
  EXPECT_EQ(piece->GetChild(1)->Layer(), 0);
  EXPECT_EQ(piece->GetChild(2)->Layer(), 0) << "names are spelt exactly";
  // The full line is checked once: the template, the object within it, the fault and the value
  // that stays in force.
  EXPECT_TRUE(log.Contains("Piece: 'Unknown' layer: no layer is named \"Board\"; the layer stays 0"));
  EXPECT_TRUE(log.Contains("no layer is named \"match\""));
}

// Each case is one component with one bad value. The object must still be created, the log must
// say what was wrong, and a mesh filter must be left without a mesh.
TEST_F(EngineComponentsTest, BadMeshAndMaterialValuesAreLoggedAndSkipped) {
  // This is valid JSON with usable parts, but they are not wrapped in "mesh", so it must be
  // refused for its shape and not for being unreadable.
  folder.Write("Data/NotAMesh.json", R"({"parts": [{"shape": "box"}]})");
  const struct {
    const char* label;
    const char* fields;
    const char* logged;
  } cases[] = {
      {"a missing mesh file", R"({"class": "MeshFilter", "fields": {"mesh": "Meshes/Nothing"}})",
       "MeshFilter.mesh: no mesh file 'Meshes/Nothing'"},
      {"a file without the mesh member", R"({"class": "MeshFilter", "fields": {"mesh": "Data/NotAMesh"}})",
       "is no mesh file"},
      {"a number for a mesh", R"({"class": "MeshFilter", "fields": {"mesh": 3}})",
       "must be a mesh file's resource path or a mesh description object"},
      {"a list for a material", R"({"class": "MeshRenderer", "fields": {"material": [1, 0, 0]}})",
       "a material must be an object"},
      {"a misspelt material setting",
       R"({"class": "MeshRenderer", "fields": {"material": {"colour": "#FFFFFF"}}})",
       "unknown material setting \"colour\""},
      {"a material value of the wrong kind",
       R"({"class": "MeshRenderer", "fields": {"material": {"lit": "yes"}}})", "MeshRenderer.material"},
  };
  // All files first: the folder is indexed at the first load.
  int fileNumber = 0;
  // In the format string the doubled braces stand for literal ones, and only the single {} takes
  // the component's text.
  for (const auto& c : cases)
    folder.Write(fmt::format("Bad{}.json", fileNumber++),
                 fmt::format(R"({{"template": {{"components": [{}]}}}})", c.fields));
  // Counting starts again so that the second loop gives each case the name its file was written
  // under: the first case is Bad0 in both.
  fileNumber = 0;
  for (const auto& c : cases) {
    const std::string name = fmt::format("Bad{}", fileNumber++);
    LogCapture log;
    SceneObject* object = Spawn(name);
    ASSERT_NE(object, nullptr) << c.label;
    EXPECT_TRUE(log.Contains(c.logged)) << c.label;
    // Only the mesh cases have a filter; the renderer cases pass over this check.
    if (const MeshFilter* filter = object->GetComponent<MeshFilter>()) {
      EXPECT_EQ(filter->SharedMesh(), nullptr) << c.label;
    }
  }
}

}  // namespace
}  // namespace Engine
