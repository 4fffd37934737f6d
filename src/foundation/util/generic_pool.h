#pragma once
// GenericPool<T>: a Pool that is also a scene singleton, T being the deriving class
// (class EffectPool : public GenericPool<EffectPool>). The generic form of Pool; it is named apart
// because C++ cannot give a class and a class template one name.

#include "engine/object/handle.h"
#include "foundation/util/pool.h"

namespace DovelUtility {

template <typename T>
class GenericPool : public Pool {
 public:
  // The registered instance; null before one woke and after it was destroyed.
  static T* Ins() { return instance_.Get(); }

 protected:
  GenericPool() = default;
  GenericPool(const GenericPool&) = default;

  void Awake() override { instance_ = Engine::Handle<T>(static_cast<T*>(this)); }
  // Only the registered instance unregisters: a newer pool's place is not taken from it by the
  // destruction of an older one.
  void OnDestroy() override {
    if (instance_ == Engine::Handle<T>(static_cast<T*>(this))) instance_ = Engine::Handle<T>();
  }

 private:
  inline static Engine::Handle<T> instance_;
};

}  // namespace DovelUtility
