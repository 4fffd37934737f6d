#pragma once
// Resource: the base of everything Resources loads from a file other than templates (which are
// scene objects): text assets, scene files, and what later loaders add (textures, sprites,
// audio clips, meshes). Resources owns each loaded one; code holds the pointer it was given, or
// a ResourceRef, and never deletes it.

#include <string>

namespace Engine {

class Resource {
 public:
  virtual ~Resource() = default;
  Resource(const Resource&) = delete;
  Resource& operator=(const Resource&) = delete;

  // The resource path it was loaded from ("UI/Texts/Help"); empty for one made in code.
  const std::string& Path() const { return path_; }
  // The path's last segment, as the game shows resource names ("Help").
  std::string Name() const;
  void SetPath(std::string path) { path_ = std::move(path); }

 protected:
  Resource() = default;

 private:
  std::string path_;
};

}  // namespace Engine
