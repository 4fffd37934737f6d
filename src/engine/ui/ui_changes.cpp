/*
 * Keeps the change counter file-local, so Bump alone can move it.
 */
#include "engine/ui/ui_changes.h"

namespace Engine::UiChanges {
namespace {
std::uint64_t counter = 1;
}

void Bump() {
  ++counter;
}

std::uint64_t Current() {
  return counter;
}

}  // namespace Engine::UiChanges
