/*
 * Checks the list that CollectDrawItems builds for a camera: which renderers get into it, in what
 * order, and with which mesh. The fixture sets a fixed screen size, a camera and one opaque and
 * one transparent material; Add puts box renderers into the active scene and Names turns the
 * resulting list into object names in draw order. The expectations compare whole lists, so an
 * extra or absent item fails a test just as a wrong order does. The later tests read the DrawItems
 * themselves to see materials and detail levels.
 */
#include "engine/scene/render_list.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/log.h"
#include "engine/mesh/material.h"
#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/mesh_filter.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/object/transform.h"
#include "engine/runtime.h"
#include "engine/scene/camera.h"
#include "engine/scene/sorting_layers.h"

namespace Engine {
namespace {

// The members are constructed before the constructor's body, so runtime_ already exists when the
// body creates the camera object.
class RenderListTest : public ::testing::Test {
 protected:
  RenderListTest() {
    // A fixed size keeps the detail tests, which depend on size on screen, independent of what ran
    // before.
    Screen::SetSize(640, 480);
    camera_ = SceneObject::Create("Camera")->AddComponent<Camera>();
    MeshPart box;
    box_ = BuildMesh({"box", {box}});
    opaque_ = std::make_shared<Material>("opaque");
    transparent_ = std::make_shared<Material>("glass");
    transparent_->SetTransparent(true);
  }
  // Layers and screen are process-wide, so they are put back here; otherwise a layer list set by
  // one test would reach the next.
  ~RenderListTest() override {
    SortingLayers::Reset();
    Screen::Reset();
  }

  // Returns the renderer so a test can go on to set its order, layer or materials in the same
  // statement. The pointer is borrowed: the object belongs to the runtime's scene.
  MeshRenderer* Add(const char* name, Vector3 position, std::shared_ptr<Material> material, int layer = 0) {
    SceneObject* object = SceneObject::Create(name);
    object->SetLayer(layer);
    object->GetTransform().SetPosition(position);
    object->AddComponent<MeshFilter>(box_);
    return object->AddComponent<MeshRenderer>(std::move(material));
  }

  // One name per draw item, not per object: a renderer with two materials would appear twice.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const DrawItem& item : CollectDrawItems(*camera_))
      names.push_back(item.renderer->Name());
    return names;
  }

  Runtime runtime_;
  Camera* camera_ = nullptr;
  std::shared_ptr<Mesh> box_;
  std::shared_ptr<Material> opaque_;
  std::shared_ptr<Material> transparent_;
};

// Distances are 4 and 20 for the walls, 5 and 30 for the glass. The objects are added in a mixed
// order, so creation order cannot produce the expected result.
TEST_F(RenderListTest, OpaqueFrontToBackThenTransparentBackToFront) {
  Add("far glass", {0, 0, 30}, transparent_);
  Add("far wall", {0, 0, 20}, opaque_);
  Add("near glass", {0, 0, 5}, transparent_);
  Add("near wall", {0, 0, 4}, opaque_);
  EXPECT_EQ(Names(), (std::vector<std::string>{"near wall", "far wall", "far glass", "near glass"}));
}

TEST_F(RenderListTest, SortingOrderAndQueueComeBeforeDistance) {
  // By distance alone this glass at 5 would already follow the one at 30, so the order of 2 agrees
  // with it; the queues below are what go against distance.
  Add("near glass on top", {0, 0, 5}, transparent_)->sortingOrder = 2;
  Add("far glass", {0, 0, 30}, transparent_);
  // A copy, because changing renderQueue on opaque_ itself would move everything that shares it.
  auto overlay = std::make_shared<Material>(*opaque_);
  overlay->renderQueue = kOverlayQueue;
  Add("overlay", {0, 0, 1}, overlay);
  auto background = std::make_shared<Material>(*opaque_);
  background->renderQueue = 1000;
  Add("background", {0, 0, 50}, background);
  EXPECT_EQ(Names(), (std::vector<std::string>{"background", "far glass", "near glass on top", "overlay"}));
}

// A later layer draws on top whatever the orders say, as canvases do; an unknown layer name is
// refused and the renderer keeps its layer (a copy keeps it too).
TEST_F(RenderListTest, TransparentRenderersSortByLayerBeforeOrder) {
  // The values become -1, 0 and 1, counted from "Default".
  SortingLayers::Set({"Background", "Default", "Effects"});
  Add("effect, low order", {0, 0, 40}, transparent_)->SetSortingLayerName("Effects");
  MeshRenderer* effect = Add("effect, high order", {0, 0, 50}, transparent_);
  effect->SetSortingLayerName("Effects");
  effect->sortingOrder = 5;
  Add("default, high order", {0, 0, 5}, transparent_)->sortingOrder = 100;
  // SortingLayers::SortKey gives -2147482648 for layer -1 with order 1000, but 2147483748 for
  // layer 0 with order 100, so the highest order still draws first.
  MeshRenderer* backdrop = Add("backdrop, highest order", {0, 0, 1}, transparent_);
  backdrop->SetSortingLayerName("Background");
  backdrop->sortingOrder = 1000;
  EXPECT_EQ(Names(), (std::vector<std::string>{"backdrop, highest order", "default, high order",
                                               "effect, low order", "effect, high order"}));

  LogCapture log;
  effect->SetSortingLayerName("Nowhere");
  EXPECT_EQ(effect->SortingLayerName(), "Effects");
  EXPECT_TRUE(log.Contains("Nowhere"));
  SceneObject* copy = runtime_.Instantiate(effect->GetSceneObject());
  EXPECT_EQ(copy->GetComponent<MeshRenderer>()->SortingLayerName(), "Effects");
  EXPECT_EQ(copy->GetComponent<MeshRenderer>()->SortKey(), effect->SortKey());
}

TEST_F(RenderListTest, SkipsWhatTheCameraDoesNotSee) {
  // Clears bit 5 alone, so objects on the other layers stay visible.
  camera_->cullingMask = ~(1u << 5);
  // Layer 6 ends at 10: the object at 15 is dropped, the one at 9 stays.
  camera_->layerCullDistances[6] = 10.0f;
  Add("seen", {0, 0, 5}, opaque_);
  Add("masked layer", {0, 0, 5}, opaque_, 5);
  Add("beyond its layer's distance", {0, 0, 15}, opaque_, 6);
  Add("within its layer's distance", {0, 0, 9}, opaque_, 6);
  Add("behind the camera", {0, 0, -5}, opaque_);
  Add("no material", {0, 0, 5}, nullptr);
  Add("disabled", {0, 0, 5}, opaque_)->SetEnabled(false);
  Add("inactive", {0, 0, 5}, opaque_)->GetSceneObject().SetActive(false);
  // Has a renderer and a material but no MeshFilter, which Add would have given it.
  SceneObject::Create("no mesh")->AddComponent<MeshRenderer>(opaque_);
  EXPECT_EQ(Names(), (std::vector<std::string>{"seen", "within its layer's distance"}));
}

TEST_F(RenderListTest, EachMaterialIsOneDraw) {
  MeshRenderer* renderer = Add("two passes", {0, 0, 5}, opaque_);
  // Replaces the single material set by Add, so one renderer now yields two items.
  renderer->SetSharedMaterials({opaque_, transparent_});
  const std::vector<DrawItem> items = CollectDrawItems(*camera_);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].material, opaque_);
  EXPECT_EQ(items[1].material, transparent_);
}

TEST_F(RenderListTest, AMeshDrawsAtTheDetailItsSizeOnScreenNeeds) {
  MeshPart ball;
  ball.shape = MeshShape::Sphere;
  ball.segments = 64;
  ball.rings = 32;
  const std::shared_ptr<Mesh> sphere = BuildMesh({"ball", {ball}});
  // Without coarser levels the comparisons below would have nothing to choose from.
  ASSERT_FALSE(sphere->DetailLevels().empty());
  const auto add = [&](const char* name, Vector3 position, float scale) {
    MeshRenderer* renderer = Add(name, position, opaque_);
    renderer->GetComponent<MeshFilter>()->SetSharedMesh(sphere);
    renderer->GetTransform().SetLocalScale(Vector3(scale));
  };
  // Scale over distance is 1/2 here and 150/300 for the scaled one, the same apparent size,
  // against 1/200 for "far". Only the last is small enough for a coarser mesh.
  add("close", {0, 0, 2}, 1.0f);
  add("far", {0, 0, 200}, 1.0f);
  add("far but scaled up", {0, 0, 300}, 150.0f);
  std::map<std::string, std::shared_ptr<Mesh>> drawn;
  for (const DrawItem& item : CollectDrawItems(*camera_))
    drawn[item.renderer->Name()] = item.mesh;
  EXPECT_EQ(drawn["close"], sphere);
  EXPECT_EQ(drawn["far but scaled up"], sphere);
  ASSERT_NE(drawn["far"], sphere);
  EXPECT_LT(drawn["far"]->VertexCount(), sphere->VertexCount() / 4);
}

TEST_F(RenderListTest, ASeeThroughMaterialDrawsTheFullMeshAtEverySize) {
  // The coarser levels leave out faces hidden inside other parts, which glass would show.
  MeshPart ball;
  ball.shape = MeshShape::Sphere;
  ball.segments = 64;
  ball.rings = 32;
  // A small sphere inside the larger one, the kind of hidden part that a coarser level may drop.
  MeshPart core = ball;
  core.radius = 0.1f;
  const std::shared_ptr<Mesh> marble = BuildMesh({"marble", {ball, core}});
  MeshRenderer* renderer = Add("far", {0, 0, 200}, opaque_);
  renderer->GetComponent<MeshFilter>()->SetSharedMesh(marble);
  renderer->SetSharedMaterials({opaque_, transparent_});
  // Keyed by material, since both items come from the same renderer and share its name.
  std::map<const Material*, std::shared_ptr<Mesh>> drawn;
  for (const DrawItem& item : CollectDrawItems(*camera_))
    drawn[item.material.get()] = item.mesh;
  // Looking up an absent key yields null, which would also differ from marble; this check makes
  // sure the opaque item was really drawn.
  ASSERT_NE(drawn[opaque_.get()], nullptr);
  EXPECT_NE(drawn[opaque_.get()], marble);
  EXPECT_EQ(drawn[transparent_.get()], marble);
}

}  // namespace
}  // namespace Engine
