#pragma once
// Scene: a named set of root objects. The Runtime keeps the active scene, which LoadScene
// replaces, and the persistent scene of objects marked DontDestroyOnLoad, which survives loads.

#include <string>
#include <vector>

namespace Engine {

class SceneObject;

class Scene {
 public:
  explicit Scene(std::string name, bool persistent = false)
      : name_(std::move(name)), persistent_(persistent) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  // The scene of DontDestroyOnLoad objects.
  bool IsPersistent() const { return persistent_; }
  // In the order they became roots.
  const std::vector<SceneObject*>& RootObjects() const { return roots_; }
  int RootCount() const { return static_cast<int>(roots_.size()); }

 private:
  friend class Runtime;
  friend class SceneObject;
  void AddRoot(SceneObject* object) { roots_.push_back(object); }
  void RemoveRoot(SceneObject* object);

  std::string name_;
  bool persistent_;
  std::vector<SceneObject*> roots_;
};

}  // namespace Engine
