#pragma once
// Draw items grouped into batches the renderer draws with one instanced call each: items that
// share a mesh and a material differ only in their model matrix.
//
// Opaque items of one render queue that share mesh and material join one batch wherever they
// stand in the front-to-back order; batches follow the order of their nearest item and keep
// their items front to back, so the depth test still rejects most hidden pixels early. The
// order of opaque draws does not change the picture. Transparent items blend in order, so only
// neighbours in that order share a batch, and no opaque item joins a batch from before a
// transparent one. Batches never span two render queues.

#include <cstddef>
#include <vector>

#include "engine/scene/render_list.h"

namespace Engine {

struct DrawBatch {
  // Indices into the list given to BatchDrawItems, in drawing order.
  std::vector<std::size_t> items;
};

// The items' batches in drawing order; every item in exactly one batch.
std::vector<DrawBatch> BatchDrawItems(const std::vector<DrawItem>& items);

}  // namespace Engine
