#pragma once
// The meshes an Image draws, as free functions of a rect (canvas units, the graphic's local
// space) and texture coordinates given as (xMin, yMin, xMax, yMax). Every quad is added through
// VertexHelper::AddUIVertexQuad: bottom-left, top-left, top-right, bottom-right.

#include "engine/math/math.h"
#include "engine/ui/vertex_helper.h"

namespace Engine {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
// The fill origins, by method (the int stored in Image::fillOrigin).
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

namespace ImageGeometry {

// One quad over rect.
void Simple(VertexHelper& out, const Rect& rect, Vector4 uv, Color32 color);

// Nine cells: the border (left, bottom, right, top, canvas units) keeps its size, the edges
// stretch along one axis and the centre along both (left out without fillCenter). Cells of no
// area are left out.
void Sliced(VertexHelper& out, const Rect& rect, Vector4 border, Vector4 outerUV, Vector4 innerUV,
            Color32 color, bool fillCenter);

// Like sliced, but the centre and edges repeat the sprite's inner part at its own size
// (tileSize, canvas units) instead of stretching; the last tile of a row is cut, with its
// texture coordinates cut to match. So many tiles that the mesh would pass 65000 vertices makes
// the tiles larger (logged).
void Tiled(VertexHelper& out, const Rect& rect, Vector4 border, Vector4 outerUV, Vector4 innerUV,
           Vector2 tileSize, Color32 color, bool fillCenter);

// The part of rect that amount (0..1) of it covers by the method: Horizontal and Vertical cut
// the rect from the origin edge; the radial methods sweep an angle around the origin corner
// (Radial90), the origin edge's midpoint (Radial180) or the centre starting toward the origin
// edge (Radial360), clockwise or not. The angle is measured in the rect's normalized square, so
// a radial fill of 0.5 covers exactly half the rect whatever its aspect. An amount of 0 adds
// nothing; Radial360 adds one quad per quarter it reaches into.
void Filled(VertexHelper& out, const Rect& rect, Vector4 uv, Color32 color, FillMethod method, int origin,
            float amount, bool clockwise);

// Shrinks a border that does not fit into rect, keeping the proportion between opposite sides.
Vector4 AdjustedBorders(Vector4 border, const Rect& rect);

}  // namespace ImageGeometry
}  // namespace Engine
