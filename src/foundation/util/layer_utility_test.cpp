/*
 * Checks how layer masks and layer indices convert into each other, and how a layer is set on one
 * scene object or on a whole tree. The conversion tests walk tables of values, while the tests
 * that set layers construct an Engine::Runtime before creating their objects. Log captures show
 * which inputs are reported.
 */
#include "foundation/util/layer_utility.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/log.h"
#include "engine/runtime.h"

namespace DovelUtility {
namespace {

// A mask with several bits gives its highest one: 5 is binary 101, so the index is 2, and
// 0x7FFFFFFF gives 30.
TEST(LayerUtilityTest, MaskAndIndexConvert) {
  struct Case {
    int mask;
    int index;
  };
  const Case cases[] = {{1, 0}, {2, 1}, {5, 2}, {0x100, 8}, {0x40000000, 30}, {0x7FFFFFFF, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(LayerUtility::GetLayerIndex(c.mask), c.index);
  }
}

TEST(LayerUtilityTest, MaskFromIndexShiftsByTheIndexModulo32) {
  struct Case {
    int index;
    int mask;
  };
  // Negative indices wrap as well: 40 leaves 8 and yields 0x100, -1 leaves 31 and yields the sign
  // bit, INT_MIN.
  constexpr Case kCases[] = {
      {0, 1}, {8, 0x100}, {31, INT_MIN}, {32, 1}, {40, 0x100}, {63, INT_MIN}, {-1, INT_MIN}, {-32, 1},
  };
  Engine::LogCapture log;
  for (const Case& c : kCases)
    EXPECT_EQ(LayerUtility::GetLayerMaskFromIndex(c.index), c.mask) << c.index;
  EXPECT_TRUE(log.Lines().empty()) << "every index names a layer";
}

TEST(LayerUtilityTest, MasksWithoutALayerAndIndicesOutOfRangeAreRefused) {
  Engine::LogCapture log;
  EXPECT_EQ(LayerUtility::GetLayerIndex(0), -1);
  EXPECT_TRUE(log.Contains("获取layermask的序号时出错"));
  // Bit 31 makes the mask negative and is refused, so layer 31 does not survive a round trip.
  EXPECT_EQ(LayerUtility::GetLayerIndex(INT_MIN), -1);
  EXPECT_EQ(LayerUtility::GetLayerIndex(-1), -1);

  Engine::Runtime runtime;
  Engine::SceneObject* object = Engine::SceneObject::Create("Board");
  // Starting from a non-zero layer makes a wrongly accepted call visible.
  object->SetLayer(3);
  LayerUtility::SetLayer(*object, 0);
  LayerUtility::SetLayerRecursion(*object, 0);
  LayerUtility::SetLayerRecursionByIndex(*object, 32);
  EXPECT_EQ(object->Layer(), 3);
}

TEST(LayerUtilityTest, SetsTheLayerOfAnObjectOrOfItsWholeTree) {
  Engine::Runtime runtime;
  Engine::SceneObject* root = Engine::SceneObject::Create("Root");
  Engine::SceneObject* child = Engine::SceneObject::Create("Child");
  Engine::SceneObject* grandchild = Engine::SceneObject::Create("Grandchild");
  child->SetParent(root);
  grandchild->SetParent(child);

  LayerUtility::SetLayer(*root, 1 << 4);
  EXPECT_EQ(root->Layer(), 4);
  EXPECT_EQ(grandchild->Layer(), 0);
  LayerUtility::SetLayerRecursion(*root, 1 << 6);
  EXPECT_EQ(child->Layer(), 6);
  EXPECT_EQ(grandchild->Layer(), 6);
  // Starting at the child must leave the root on 6.
  LayerUtility::SetLayerRecursionByIndex(*child, 9);
  EXPECT_EQ(root->Layer(), 6);
  EXPECT_EQ(grandchild->Layer(), 9);
}

}  // namespace
}  // namespace DovelUtility
