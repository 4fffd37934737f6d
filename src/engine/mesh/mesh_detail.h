#pragma once
// Level of detail for described meshes: the round parts' segment and ring counts lowered to what
// the mesh's size on screen needs, so a board of small objects does not send the vertices of a
// close-up view.
//
// The measure is the outline: a circle of r pixels cut into n segments strays r(1 - cos(pi/n))
// pixels from the true circle at the segments' middles. A part keeps the fewest segments that
// hold that within the tolerance, and never more than its description asks for, so a shape
// meant to be faceted (a hexagonal pencil) stays faceted wherever its facets show. Along a lathe
// profile or an extrusion's outline the same tolerance leaves out points that the line through
// the others passes within it; hard corners stay hard and smooth ones smooth. Boxes are kept as
// written.
//
// A part smaller on screen than kSmallestPartPixels at its widest (a seed, a pore, a rivet) is
// left out: it would cover a pixel or two, and the rasteriser spends as long on a triangle that
// covers nothing as on one that shows.

#include <vector>

#include "engine/mesh/mesh_description.h"

namespace Engine {

// How far (in pixels) a coarser outline may stray from the described one: below half a pixel
// the rasteriser covers the same pixels but for a few along the edges.
inline constexpr float kDetailTolerancePixels = 0.5f;

// Parts narrower than this on screen (pixels, across their widest) are dropped from a level.
inline constexpr float kSmallestPartPixels = 1.5f;

// The description as it needs to be when its mesh's bounds half-diagonal (boundsRadius, in mesh
// units) spans `pixels` on screen.
MeshDescription DescriptionForPixels(const MeshDescription& description, float boundsRadius, float pixels,
                                     float tolerancePixels = kDetailTolerancePixels);

// The screen sizes (bounds half-diagonal, pixels) at which BuildMesh tries a coarser level,
// largest first, each a step of the fourth root of 2 below the one before.
std::vector<float> DetailLevelSizes();

}  // namespace Engine
