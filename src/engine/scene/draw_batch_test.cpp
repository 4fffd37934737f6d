#include "engine/scene/draw_batch.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/mesh/material.h"
#include "engine/mesh/mesh.h"

namespace Engine {
namespace {

// Items are written as "<mesh><material>" in drawing order: "aX" is mesh a with material X.
// Materials O and P are opaque, T and U transparent, Q opaque in a later queue, B opaque but
// blended (a blend mode without the transparent queue).
class DrawBatchTest : public ::testing::Test {
 protected:
  DrawBatchTest() {
    for (const char name : {'a', 'b'})
      meshes_[name] = std::make_shared<Mesh>(std::string(1, name));
    for (const char name : {'O', 'P', 'T', 'U', 'Q', 'B'})
      materials_[name] = std::make_shared<Material>(std::string(1, name));
    materials_['T']->SetTransparent(true);
    materials_['U']->SetTransparent(true);
    materials_['Q']->renderQueue = kAlphaTestQueue;
    materials_['B']->blendMode = BlendMode::Additive;
  }

  // The batches as the items' names, "|" between batches: "aO aO|bO".
  std::string Batches(const std::vector<std::string>& names) {
    std::vector<DrawItem> items;
    for (const std::string& name : names)
      items.push_back({nullptr, meshes_.at(name[0]), materials_.at(name[1]), Matrix4(1.0f), 0.0f});
    std::string written;
    for (const DrawBatch& batch : BatchDrawItems(items)) {
      if (!written.empty()) written += "|";
      for (std::size_t i = 0; i < batch.items.size(); ++i)
        written += (i > 0 ? " " : "") + names[batch.items[i]];
    }
    return written;
  }

  std::map<char, std::shared_ptr<Mesh>> meshes_;
  std::map<char, std::shared_ptr<Material>> materials_;
};

TEST_F(DrawBatchTest, ItemsThatLookAlikeShareABatchWhereTheOrderAllows) {
  const struct {
    const char* why;
    std::vector<std::string> items;
    std::string batches;
  } cases[] = {
      {"opaque look-alikes join across others, at the nearest one's place",
       {"aO", "bO", "aO", "aP", "bO"},
       "aO aO|bO bO|aP"},
      {"another material is another batch", {"aO", "aP", "aO"}, "aO aO|aP"},
      {"no batch reaches back over a queue boundary", {"aO", "aQ", "aO"}, "aO|aQ|aO"},
      {"blended items join only their neighbours", {"aT", "aT", "bT", "aT"}, "aT aT|bT|aT"},
      {"another transparent material breaks the run", {"aT", "aU", "aT"}, "aT|aU|aT"},
      {"a blend mode counts as transparent in an opaque queue", {"aB", "aO", "aB"}, "aB|aO|aB"},
      {"no opaque item joins a batch drawn before a blended one", {"aO", "aB", "aO"}, "aO|aB|aO"},
      {"nothing to draw", {}, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Batches(c.items), c.batches) << c.why;
}

}  // namespace
}  // namespace Engine
