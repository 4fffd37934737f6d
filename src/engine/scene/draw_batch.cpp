/*
 * Walks the draw list once and collects item indices into batches. An opaque item finds its batch
 * through a map of those still open, while a transparent one is compared only with the last item
 * added to the last batch. The list must already be in drawing order, as nothing here sorts it.
 */
#include "engine/scene/draw_batch.h"

#include <map>
#include <utility>

#include "engine/mesh/material.h"

namespace Engine {

namespace {

bool SameLook(const DrawItem& a, const DrawItem& b) {
  return a.mesh == b.mesh && a.material == b.material;
}

}  // namespace

std::vector<DrawBatch> BatchDrawItems(const std::vector<DrawItem>& items) {
  std::vector<DrawBatch> batches;
  // Open opaque batches of the current render queue, by mesh and material.
  std::map<std::pair<const Mesh*, const Material*>, std::size_t> open;
  int queue = 0;
  for (std::size_t index = 0; index < items.size(); ++index) {
    const DrawItem& item = items[index];
    const Material& material = *item.material;
    if (batches.empty() || material.renderQueue != queue) {
      open.clear();
      queue = material.renderQueue;
    }
    if (material.IsTransparent()) {
      // Opaque items after a blended one draw after it, as sorted.
      open.clear();
      // Clearing the map does not stop a join with the last batch, so the queue is compared here
      // too.
      const bool joinsLast = !batches.empty() && SameLook(items[batches.back().items.back()], item) &&
                             items[batches.back().items.back()].material->renderQueue == queue;
      if (joinsLast)
        batches.back().items.push_back(index);
      else
        batches.push_back({{index}});
      continue;
    }
    const auto key = std::make_pair(item.mesh.get(), item.material.get());
    if (auto found = open.find(key); found != open.end()) {
      batches[found->second].items.push_back(index);
    } else {
      // The size taken here is the index the next line fills, so the map entry has to come first.
      open.emplace(key, batches.size());
      batches.push_back({{index}});
    }
  }
  return batches;
}

}  // namespace Engine
