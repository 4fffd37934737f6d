#pragma once
// The common base of everything a Handle can point at: scene objects and components.
//
// Each live EngineObject holds one slot of the process-wide handle table (an index plus a
// generation, like Box2D's ids). Destroying the object bumps the slot's generation, so every
// handle taken earlier stops resolving, and a later object that reuses the slot gets a new
// generation that old handles do not match. Main thread only.

#include <cstdint>

namespace Engine {

namespace detail {

// The generation stored per slot; a slot whose object is gone already carries the generation its
// next object will get, so a stale handle never matches. Generation 0 is never issued: it is null.
struct HandleTable {
  static HandleTable& Instance();

  std::uint32_t* generations = nullptr;  // indexed by slot; grows, never shrinks
  std::uint32_t size = 0;

  bool IsLive(std::uint32_t index, std::uint32_t generation) const {
    return generation != 0 && index < size && generations[index] == generation;
  }
};

struct HandleSlot {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 once released
};

HandleSlot AcquireHandleSlot();
void ReleaseHandleSlot(HandleSlot& slot);

}  // namespace detail

class EngineObject {
 public:
  virtual ~EngineObject();
  EngineObject& operator=(const EngineObject&) = delete;

  // A number unique among the live objects; a destroyed object's number may be reused.
  std::uint32_t InstanceSlot() const { return slot_.index; }
  const detail::HandleSlot& Slot() const { return slot_; }

 protected:
  EngineObject();
  // A copy is a new object with a slot of its own (used when instantiating a template).
  EngineObject(const EngineObject& other);

  // Turns every handle to this object null; called once destruction has run its callbacks.
  void ReleaseHandles() { detail::ReleaseHandleSlot(slot_); }

 private:
  detail::HandleSlot slot_;
};

}  // namespace Engine
