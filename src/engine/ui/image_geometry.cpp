/*
 * Appends the quads of the four image styles to a VertexHelper, leaving what it already holds in
 * place. Sliced and Tiled shrink the border with AdjustedBorders, then cut rect and texture at
 * four matching lines per axis; Tiled further divides the middle strips with Spans. Filled crops
 * one quad for linear methods. For radial ones it takes pieces from BasePieces, mirrors their
 * order if counter-clockwise, turns them to the origin and lets RadialPiece cut each by its share
 * of the amount. That work happens in a unit square, which SquareMap finally converts to positions
 * and texture coordinates.
 */
#include "engine/ui/image_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/log.h"

namespace Engine::ImageGeometry {
namespace {

constexpr int kMaxVertices = 65000;

UIVertex MakeVertex(Vector2 position, Vector2 uv, Color32 color) {
  UIVertex vertex;
  vertex.position = Vector3(position, 0.0f);
  vertex.uv0 = uv;
  vertex.color = color;
  return vertex;
}

// A quad from its bottom-left and top-right corners and the same corners' texture coordinates.
void AddQuad(VertexHelper& out, Vector2 posMin, Vector2 posMax, Vector2 uvMin, Vector2 uvMax, Color32 color) {
  out.AddUIVertexQuad(
      {MakeVertex(posMin, uvMin, color), MakeVertex({posMin.x, posMax.y}, {uvMin.x, uvMax.y}, color),
       MakeVertex(posMax, uvMax, color), MakeVertex({posMax.x, posMin.y}, {uvMax.x, uvMin.y}, color)});
}

// Maps points of the rect's normalized square to positions and texture coordinates.
struct SquareMap {
  Rect rect;
  Vector4 uv;
  Color32 color;
  // The same n drives position and texture coordinate, so cutting a shape in the square crops the
  // picture instead of squeezing it.
  UIVertex At(Vector2 n) const {
    return MakeVertex(rect.Min() + n * rect.Size(),
                      Vector2(uv.x, uv.y) + n * Vector2(uv.z - uv.x, uv.w - uv.y), color);
  }
};

// Clockwise quarter turns of the unit square about its centre.
Vector2 Turn(Vector2 p, int quarterTurns) {
  // One turn takes (0, 0) to (0, 1), the next to (1, 1), then (1, 0): bottom-left, top-left,
  // top-right, bottom-right.
  for (int i = 0; i < quarterTurns; ++i)
    p = {p.y, 1.0f - p.x};
  return p;
}

// One radial piece: the square spanned by pivot, start (the first edge's far end), far corner and
// end (the second edge's far end), swept from pivot->start toward pivot->end by amount of 90 degrees.
void RadialPiece(VertexHelper& out, const SquareMap& map, std::array<Vector2, 4> piece, float amount) {
  // Pieces the sweep has not reached add no quad.
  if (amount <= 0.0f) return;
  const auto& [pivot, start, corner, end] = piece;
  Vector2 third = corner;
  Vector2 fourth = end;
  if (amount < 1.0f) {
    // The moving edge crosses the start-corner side up to 45 degrees and the corner-end side after
    // it. An amount of 1/3 is 30 degrees, t about 0.577, so the cut lies 0.577 of the way from
    // start to corner; 2/3 is 60 degrees, and 1/t puts it 0.577 of the way from end to corner. A
    // full piece skips this, since the tangent has no finite value at 90 degrees.
    const float t = std::tan(amount * Mathf::kPi * 0.5f);
    if (t <= 1.0f) {
      third = start + t * (corner - start);
      // Doubling the point makes a triangle while still adding four vertices.
      fourth = third;
    } else {
      fourth = end + (1.0f / t) * (corner - end);
    }
  }
  out.AddUIVertexQuad({map.At(pivot), map.At(start), map.At(third), map.At(fourth)});
}

// The pieces of each radial method for origin 0, clockwise; counter-clockwise swaps start and end
// and reverses the order.
using Piece = std::array<Vector2, 4>;
const std::vector<Piece>& BasePieces(FillMethod method) {
  // Each piece lists pivot, start, corner and end, and its end is the next one's start. Filled
  // hands out the amount by index, so the tables must stay in sweep order.
  static const std::vector<Piece> radial90{{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}};
  static const std::vector<Piece> radial180{{{{0.5f, 0}, {0, 0}, {0, 1}, {0.5f, 1}}},
                                            {{{0.5f, 0}, {0.5f, 1}, {1, 1}, {1, 0}}}};
  static const std::vector<Piece> radial360{{{{0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {0, 0.5f}}},
                                            {{{0.5f, 0.5f}, {0, 0.5f}, {0, 1}, {0.5f, 1}}},
                                            {{{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}}},
                                            {{{0.5f, 0.5f}, {1, 0.5f}, {1, 0}, {0.5f, 0}}}};
  if (method == FillMethod::Radial90) return radial90;
  if (method == FillMethod::Radial180) return radial180;
  return radial360;
}

int QuarterTurnsOf(FillMethod method, int origin) {
  if (method == FillMethod::Radial360) {
    // Origins run Bottom, Right, Top, Left: counter-clockwise in quarter turns.
    static constexpr int turns[4] = {0, 3, 2, 1};
    // The values are clockwise turns, so Right, origin 1, needs three from Bottom. The origin must
    // already be within 0..3, which Filled ensures.
    return turns[origin];
  }
  // The Radial90 and Radial180 origins are numbered clockwise, so the origin is itself the number
  // of turns.
  return origin;
}

// Tiles [from, to) with steps of size; the pieces as (start, end, fraction of a whole tile).
struct Span {
  float start;
  float end;
  float fraction;
};
std::vector<Span> Spans(float from, float to, float size) {
  std::vector<Span> spans;
  // A border of zero width yields no spans and therefore no quads.
  if (to - from <= 0.0f) return spans;
  // A size of 0 means one stretched piece; in the loop below it would never advance.
  if (size <= 0.0f) return {{from, to, 1.0f}};
  // The small tolerance keeps rounding from adding a sliver tile at the end. From 0 to 50 in steps
  // of 20 gives two whole tiles and one with a fraction of 0.5.
  for (float at = from; at < to - 1e-4f; at += size) {
    const float end = std::min(at + size, to);
    spans.push_back({at, end, (end - at) / size});
  }
  return spans;
}

}  // namespace

void Simple(VertexHelper& out, const Rect& rect, Vector4 uv, Color32 color) {
  AddQuad(out, rect.Min(), rect.Max(), {uv.x, uv.y}, {uv.z, uv.w}, color);
}

Vector4 AdjustedBorders(Vector4 border, const Rect& rect) {
  const float size[2] = {std::abs(rect.width), std::abs(rect.height)};
  for (int axis = 0; axis < 2; ++axis) {
    const float low = axis == 0 ? border.x : border.y;
    const float high = axis == 0 ? border.z : border.w;
    const float total = low + high;
    if (total > size[axis] && total > 0.0f) {
      // Borders of 10 and 10 in a width of 12 get a factor of 0.6 and become 6 and 6, leaving the
      // middle no width. The other axis is judged separately.
      const float factor = size[axis] / total;
      if (axis == 0) {
        border.x *= factor;
        border.z *= factor;
      } else {
        border.y *= factor;
        border.w *= factor;
      }
    }
  }
  return border;
}

void Sliced(VertexHelper& out, const Rect& rect, Vector4 border, Vector4 outerUV, Vector4 innerUV,
            Color32 color, bool fillCenter) {
  // Shrinking first keeps the cut lines below in order; oversized borders would make them cross.
  border = AdjustedBorders(border, rect);
  const float xs[4] = {rect.XMin(), rect.XMin() + border.x, rect.XMax() - border.z, rect.XMax()};
  const float ys[4] = {rect.YMin(), rect.YMin() + border.y, rect.YMax() - border.w, rect.YMax()};
  const float us[4] = {outerUV.x, innerUV.x, innerUV.z, outerUV.z};
  const float vs[4] = {outerUV.y, innerUV.y, innerUV.w, outerUV.w};
  // Cells run bottom to top within a column, so with all nine present the second column starts at
  // vertex 12.
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      if (!fillCenter && x == 1 && y == 1) continue;
      if (xs[x + 1] - xs[x] <= 0.0f || ys[y + 1] - ys[y] <= 0.0f) continue;
      AddQuad(out, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, color);
    }
  }
}

void Tiled(VertexHelper& out, const Rect& rect, Vector4 border, Vector4 outerUV, Vector4 innerUV,
           Vector2 tileSize, Color32 color, bool fillCenter) {
  border = AdjustedBorders(border, rect);
  const float xs[4] = {rect.XMin(), rect.XMin() + border.x, rect.XMax() - border.z, rect.XMax()};
  const float ys[4] = {rect.YMin(), rect.YMin() + border.y, rect.YMax() - border.w, rect.YMax()};
  const float us[4] = {outerUV.x, innerUV.x, innerUV.z, outerUV.z};
  const float vs[4] = {outerUV.y, innerUV.y, innerUV.w, outerUV.w};

  const float innerWidth = xs[2] - xs[1];
  const float innerHeight = ys[2] - ys[1];
  // A zero tile size means no repetition and must not reach the divisions below.
  if (tileSize.x > 0.0f && tileSize.y > 0.0f) {
    const double tiles = std::ceil(innerWidth / tileSize.x) * std::ceil(innerHeight / tileSize.y);
    if (tiles * 4.0 > kMaxVertices) {
      // Enlarging both sides by a factor divides the tile count by about its square, hence the
      // root. 65000 tiles need four times the limit, so the factor is 2 x 1.01 = 2.02, the extra
      // 1% being slack for partial tiles.
      const float grow = static_cast<float>(std::sqrt(tiles * 4.0 / kMaxVertices)) * 1.01f;
      Log::Warning("[UI] Tiled image: {} tiles pass the mesh limit; tiles drawn {}x larger", tiles, grow);
      tileSize *= grow;
    }
  }
  // Column spans: the left border, the tiled middle, the right border (likewise for rows).
  std::vector<Span> columns[3] = {Spans(xs[0], xs[1], 0.0f), Spans(xs[1], xs[2], tileSize.x),
                                  Spans(xs[2], xs[3], 0.0f)};
  // Size 0 keeps each border strip in one span, so a corner is a single quad and an edge repeats
  // only along its length.
  std::vector<Span> rows[3] = {Spans(ys[0], ys[1], 0.0f), Spans(ys[1], ys[2], tileSize.y),
                               Spans(ys[2], ys[3], 0.0f)};
  for (int cx = 0; cx < 3; ++cx) {
    for (int cy = 0; cy < 3; ++cy) {
      if (!fillCenter && cx == 1 && cy == 1) continue;
      for (const Span& column : columns[cx]) {
        for (const Span& row : rows[cy]) {
          // A cut tile stops early in the texture too: between 0.25 and 0.75, a fraction of 0.5
          // ends at 0.5.
          const float uEnd = us[cx] + (us[cx + 1] - us[cx]) * column.fraction;
          const float vEnd = vs[cy] + (vs[cy + 1] - vs[cy]) * row.fraction;
          AddQuad(out, {column.start, row.start}, {column.end, row.end}, {us[cx], vs[cy]}, {uEnd, vEnd},
                  color);
        }
      }
    }
  }
}

void Filled(VertexHelper& out, const Rect& rect, Vector4 uv, Color32 color, FillMethod method, int origin,
            float amount, bool clockwise) {
  amount = Mathf::Clamp01(amount);
  if (amount <= 0.0f) return;
  const SquareMap map{rect, uv, color};
  if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
    const int axis = method == FillMethod::Horizontal ? 0 : 1;
    // Right and Top are both origin 1, so one bit picks the far edge for either axis.
    const bool fromFar = (origin & 1) != 0;
    Vector2 low{0.0f, 0.0f};
    Vector2 high{1.0f, 1.0f};
    if (fromFar) {
      // An amount of 0.3 from the far edge keeps 0.7..1 of the axis.
      low[axis] = 1.0f - amount;
    } else {
      high[axis] = amount;
    }
    const UIVertex a = map.At(low);
    const UIVertex c = map.At(high);
    AddQuad(out, Vector2(a.position), Vector2(c.position), a.uv0, c.uv0, color);
    return;
  }
  const int maxOrigin = 3;
  if (origin < 0 || origin > maxOrigin) {
    Log::Error("[UI] Filled image: origin {} is not one of 0..3; 0 is used", origin);
    origin = 0;
  }
  const int turns = QuarterTurnsOf(method, origin);
  // A copy, because the counter-clockwise branch edits the pieces and the tables are shared by all
  // calls.
  std::vector<Piece> pieces = BasePieces(method);
  if (!clockwise) {
    // Both steps are needed: reversing changes which piece comes first, and swapping start and end
    // makes each one sweep the other way.
    std::reverse(pieces.begin(), pieces.end());
    for (Piece& piece : pieces)
      std::swap(piece[1], piece[3]);
  }
  const float count = static_cast<float>(pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    Piece turned = pieces[i];
    for (Vector2& point : turned)
      point = Turn(point, turns);
    // Each piece takes its part of the total in turn: 0.625 of four pieces is 2.5, giving 1, 1,
    // 0.5 and, clamped from -0.5, 0.
    RadialPiece(out, map, turned, Mathf::Clamp01(amount * count - static_cast<float>(i)));
  }
}

}  // namespace Engine::ImageGeometry
