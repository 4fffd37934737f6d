#pragma once
// UiChanges: one process-wide counter that every UI change bumps (a graphic's mesh or colour, a
// canvas group's alpha, a mask switched on, a canvas setting). The canvas batches compare it
// frame to frame: while it stands still and no transform moved, last frame's batches are drawn
// again without walking a single component.

#include <cstdint>

namespace Engine::UiChanges {

void Bump();
std::uint64_t Current();

}  // namespace Engine::UiChanges
