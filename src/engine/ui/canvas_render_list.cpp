/*
 * Turns each sorting canvas into world-space vertices, indices and batches, and keeps them until
 * something changes. Update refreshes the set of canvases when the UiChanges stamp has moved, asks
 * NeedsRebuild about each canvas it already has a list for, and calls Rebuild where needed.
 * Rebuild walks the canvas, lets dirty graphics rebuild their meshes, then copies cached or newly
 * transformed vertices into the list in draw order. Per-canvas state holds what the last rebuild
 * saw, which the next NeedsRebuild compares against.
 */
#include "engine/ui/canvas_render_list.h"

#include <algorithm>
#include <cstring>

#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_changes.h"

namespace Engine {
namespace {

// Compares bits, not values: 0.0 and -0.0 count as different, which costs at most a needless
// rebuild.
bool SameMatrix(const Matrix4& a, const Matrix4& b) {
  return std::memcmp(&a, &b, sizeof(Matrix4)) == 0;
}

// Adding 0.5 rounds to nearest, as the cast truncates: 255 * 0.5 + 0.5 gives 128. The clamp keeps
// factors above 1 from overflowing the byte: 200 * 1.5 ends at 255.
std::uint8_t Tinted(std::uint8_t channel, float factor) {
  return static_cast<std::uint8_t>(Mathf::Clamp(static_cast<float>(channel) * factor + 0.5f, 0.0f, 255.0f));
}

// The local bounds of a mesh; an empty rect at the origin for no vertices.
Rect MeshBounds(const UiMesh& mesh) {
  if (mesh.vertices.empty()) return {};
  // Starts from a real vertex, so the origin isn't drawn into the bounds: a mesh spanning 10..20
  // gives 10..20, not 0..20.
  Vector2 low{mesh.vertices.front().position};
  Vector2 high = low;
  for (const UIVertex& vertex : mesh.vertices) {
    low = glm::min(low, Vector2(vertex.position));
    high = glm::max(high, Vector2(vertex.position));
  }
  return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

// All four corners are projected because a rotated or tilted canvas doesn't keep the rect upright
// on screen. The result is the upright box around them, which can be larger than the clip itself.
Rect ScissorOf(const Rect& clipInCanvas, const Matrix4& canvasToWorld, const Camera* camera) {
  const Vector2 corners[4] = {clipInCanvas.Min(),
                              {clipInCanvas.XMin(), clipInCanvas.YMax()},
                              clipInCanvas.Max(),
                              {clipInCanvas.XMax(), clipInCanvas.YMin()}};
  Vector2 low{1e30f};
  Vector2 high{-1e30f};
  for (const Vector2& corner : corners) {
    const Vector3 world{canvasToWorld * Vector4(corner, 0.0f, 1.0f)};
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(camera, world);
    low = glm::min(low, screen);
    high = glm::max(high, screen);
  }
  return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

// Batch fields that split a draw call belong here. The scissor counts only when both sides are
// clipped.
bool SameDrawState(const UiBatch& batch, Texture2D* texture, UiShader shader, const StencilState& stencil,
                   bool clipped, const Rect& scissor) {
  return batch.texture == texture && batch.shader == shader && batch.stencil == stencil &&
         batch.clipped == clipped && (!clipped || batch.scissor == scissor);
}

}  // namespace

// The canvas list is emptied too, and Update refills it only when the current stamp differs from
// the 0 set here.
void CanvasRenderList::Invalidate() {
  lists_.clear();
  states_.clear();
  sortingCanvases_.clear();
  lastStamp_ = 0;
}

bool CanvasRenderList::Update() {
  stats_ = {};
  const bool uiChanged = UiChanges::Current() != lastStamp_;
  // Every enabling, disabling, reparenting or sorting change of a canvas bumps the stamp, so
  // the list of sorting canvases (and the pointers in it) is only refreshed then.
  if (uiChanged) sortingCanvases_ = Canvas::AllSortingCanvases();

  std::vector<CanvasDrawList> lists;
  lists.reserve(sortingCanvases_.size());
  bool rebuilt = false;
  for (Canvas* canvas : sortingCanvases_) {
    CanvasDrawList list;
    const auto old = std::find_if(lists_.begin(), lists_.end(),
                                  [&](const CanvasDrawList& l) { return l.canvas == canvas; });
    // Moving the old list keeps its batches for reuse and its revision, which goes on counting
    // across rebuilds.
    if (old != lists_.end()) list = std::move(*old);
    CanvasState& state = states_[canvas];
    if (old == lists_.end() || NeedsRebuild(*canvas, state, uiChanged)) {
      Rebuild(*canvas, state, list);
      rebuilt = true;
    }
    stats_.batches += static_cast<int>(list.batches.size());
    lists.push_back(std::move(list));
  }
  if (uiChanged) {
    // States are keyed by canvas address, so entries of canvases that no longer sort are dropped
    // and can't be picked up by a later canvas at the same address.
    std::erase_if(states_, [&](const auto& entry) {
      return std::find(sortingCanvases_.begin(), sortingCanvases_.end(), entry.first) ==
             sortingCanvases_.end();
    });
  }
  lists_ = std::move(lists);
  // Taken after the rebuilds: building meshes bumps the stamp itself, and that must not count
  // as a change next frame.
  lastStamp_ = UiChanges::Current();
  return rebuilt;
}

bool CanvasRenderList::NeedsRebuild(const Canvas& canvas, CanvasState& state, bool uiChanged) {
  // Comes before anything stored is followed: the graphic pointers in state.items date from the
  // last rebuild and are only used while the stamp stands still.
  if (uiChanged) return true;
  scratchSequence_.clear();
  CollectTransformSequence(canvas.GetTransform(), scratchSequence_);
  if (scratchSequence_ != state.sequence) return true;
  if (!SameMatrix(canvas.GetTransform().LocalToWorldMatrix(), state.canvasToWorld)) return true;
  // Catches graphics that moved without bumping the stamp. Index i pairs an item with its matrix,
  // so both vectors must stay the same length.
  for (std::size_t i = 0; i < state.items.size(); ++i) {
    if (!SameMatrix(state.items[i].graphic->GetTransform().LocalToWorldMatrix(), state.matrices[i]))
      return true;
  }
  return false;
}

void CanvasRenderList::Rebuild(Canvas& canvas, CanvasState& state, CanvasDrawList& list) {
  ++stats_.canvasesRebuilt;
  ++list.revision;
  state.sequence.clear();
  CollectTransformSequence(canvas.GetTransform(), state.sequence);
  CollectCanvasDrawItems(canvas, state.items);
  state.matrices.clear();
  state.canvasToWorld = canvas.GetTransform().LocalToWorldMatrix();
  const Matrix4 worldToCanvas = canvas.GetTransform().WorldToLocalMatrix();

  list.canvas = &canvas;
  list.sortKey = canvas.SortKey();
  list.renderMode = canvas.RootCanvas()->GetRenderMode();
  list.camera = canvas.EventCamera();
  list.vertices.clear();
  list.indices.clear();
  list.batches.clear();
  list.usesStencil = false;

  // Filled afresh from the old cache, so entries of graphics that weren't drawn this time
  // disappear when it replaces the old one.
  std::unordered_map<const void*, CachedGraphic> cache;
  bool haveScissor = false;
  Rect lastClip;
  Rect lastScissor;
  for (const CanvasDrawItem& item : state.items) {
    Graphic& graphic = *item.graphic;
    // Has to run before the mesh, material and draw version are read below, or the cache would be
    // checked against outdated ones.
    if (graphic.IsVerticesDirty() || graphic.IsMaterialDirty()) {
      if (graphic.IsVerticesDirty()) ++stats_.meshesRebuilt;
      graphic.Rebuild();
    }
    const Matrix4& toWorld = graphic.GetTransform().LocalToWorldMatrix();
    // Stored before any continue, so skipped items have a matrix too and the indices match those
    // of state.items.
    state.matrices.push_back(toWorld);
    const UiMesh& mesh = graphic.Mesh();
    if (mesh.Empty()) continue;

    Rect scissor;
    if (item.clipped) {
      const Rect bounds =
          RectTransformUtility::TransformRectBounds(worldToCanvas * toWorld, MeshBounds(mesh));
      if (!bounds.Overlaps(item.clipRect)) continue;  // wholly clipped: not drawn at all
      // Neighbouring items usually share a clip, so the projection is redone only when it changes.
      // The flag is needed because the initial lastClip could equal a real empty clip.
      if (!haveScissor || !(lastClip == item.clipRect)) {
        lastClip = item.clipRect;
        lastScissor = ScissorOf(item.clipRect, state.canvasToWorld, list.camera);
        haveScissor = true;
      }
      scissor = lastScissor;
    }

    const bool unmask = item.unmaskOf != nullptr;
    std::shared_ptr<UiMaterial> material =
        unmask ? item.unmaskOf->UnmaskMaterial(graphic.GetMaterial()) : graphic.MaterialForRendering();
    if (material == nullptr) continue;
    // The material's own texture wins over the graphic's.
    Texture2D* texture =
        material->mainTexture != nullptr ? material->mainTexture.get() : graphic.MainTexture();

    // An unmask draw shares its graphic's mesh; the key's low bit keeps the two cache entries apart.
    const void* key = reinterpret_cast<const char*>(&graphic) + (unmask ? 1 : 0);
    CachedGraphic entry;
    if (auto found = state.cache.find(key); found != state.cache.end()) entry = std::move(found->second);
    const Color tint = graphic.RendererColor();
    const float alpha = item.groupAlpha;
    // A fresh entry has no vertices, so the last condition forces the first transform whatever the
    // other defaults happen to match.
    const bool reusable = entry.drawVersion == graphic.DrawVersion() && SameMatrix(entry.toWorld, toWorld) &&
                          entry.alpha == alpha && entry.texture == texture &&
                          entry.stencil == material->stencil && entry.unmask == unmask &&
                          !entry.vertices.empty();
    if (!reusable) {
      ++stats_.graphicsTransformed;
      entry.drawVersion = graphic.DrawVersion();
      entry.toWorld = toWorld;
      entry.alpha = alpha;
      entry.texture = texture;
      entry.stencil = material->stencil;
      entry.unmask = unmask;
      entry.vertices.resize(mesh.vertices.size());
      // Group alpha scales only the alpha channel, as vertex colors are not premultiplied. Tint
      // alpha 0.8, material alpha 1 and group alpha 0.5 give 0.4, so a vertex alpha of 255 becomes
      // 102.
      const Color factor{tint.r * material->color.r, tint.g * material->color.g, tint.b * material->color.b,
                         tint.a * material->color.a * alpha};
      for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const UIVertex& source = mesh.vertices[i];
        UiDrawVertex& target = entry.vertices[i];
        target.position = Vector3(toWorld * Vector4(source.position, 1.0f));
        target.color = {Tinted(source.color.r, factor.r), Tinted(source.color.g, factor.g),
                        Tinted(source.color.b, factor.b), Tinted(source.color.a, factor.a)};
        target.uv = source.uv0;
      }
      entry.indices = mesh.indices;
    }

    // Cached indices count from the graphic's own first vertex, so they are shifted by what the
    // list already holds: with 8 vertices present, index 2 becomes 10. Both offsets must be taken
    // before their vector grows.
    const auto base = static_cast<std::uint32_t>(list.vertices.size());
    list.vertices.insert(list.vertices.end(), entry.vertices.begin(), entry.vertices.end());
    const auto firstIndex = static_cast<std::uint32_t>(list.indices.size());
    for (const std::uint32_t index : entry.indices)
      list.indices.push_back(base + index);
    const auto count = static_cast<std::uint32_t>(entry.indices.size());
    // Only the latest batch is a candidate, since joining an earlier one would break the draw
    // order. Its indices end where the new ones begin, so raising the count is enough: 6 and 6
    // become one batch of 12.
    if (!list.batches.empty() &&
        SameDrawState(list.batches.back(), texture, material->shader, entry.stencil, item.clipped, scissor)) {
      list.batches.back().indexCount += count;
    } else {
      list.batches.push_back(
          UiBatch{texture, material->shader, entry.stencil, item.clipped, scissor, firstIndex, count});
    }
    list.usesStencil = list.usesStencil || entry.stencil.Active();
    // Comes last because it moves the entry away. Items skipped above never get here, so a graphic
    // that was wholly clipped is transformed again when it comes back into view.
    cache.emplace(key, std::move(entry));
  }
  state.cache = std::move(cache);
}

}  // namespace Engine
