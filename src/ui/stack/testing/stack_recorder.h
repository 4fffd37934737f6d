#pragma once
// For the stack's tests: a screen that writes every callback it gets into a shared trace.

#include <string>
#include <vector>

#include "engine/object/component_registry.h"
#include "ui/stack/ui_behaviour.h"

namespace TavUI::Testing {

using Trace = std::vector<std::string>;

// The trace the recorders write to; null writes nothing. One test at a time sets it.
inline Trace* gTrace = nullptr;

// Writes every callback into the trace as "<label>.<callback>".
class Recorder : public TavUI::UIBehaviour {
  ENGINE_COMPONENT(Recorder)

 public:
  std::string label;

  void OnUISpawned() override { Note("Spawned"); }
  void OnUIDespawn() override { Note("Despawn"); }
  void OnUIShow(const UIArgs& args) override { Note("Show" + std::to_string(args.size())); }
  void OnUIClose() override { Note("Close"); }
  void OnUIPause(bool cover) override { Note(cover ? "Pause(cover)" : "Pause(overlay)"); }
  void OnUIResume(bool fromCover) override { Note(fromCover ? "Resume(cover)" : "Resume(overlay)"); }

 protected:
  void Note(const std::string& what) const {
    if (gTrace != nullptr) gTrace->push_back(label + "." + what);
  }
};

}  // namespace TavUI::Testing
