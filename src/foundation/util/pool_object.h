#pragma once
// IPoolObject: what a component of a pooled instance implements to hear that the pool handed it
// out or took it back. The pool calls these only when its messages are switched on
// (Pool::SetSendPoolMessages).

namespace DovelUtility {

class IPoolObject {
 public:
  virtual ~IPoolObject() = default;

  // After the instance was placed and activated.
  virtual void OnPoolSpawn() = 0;
  // After the instance was deactivated, before it is moved under the pool.
  virtual void OnPoolDespawn() = 0;

 protected:
  IPoolObject() = default;
  IPoolObject(const IPoolObject&) = default;
  IPoolObject& operator=(const IPoolObject&) = default;
};

}  // namespace DovelUtility
