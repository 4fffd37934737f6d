#pragma once
// The GPU copies of meshes and textures: uploaded on first use, uploaded again when the CPU
// object's Version() changed, and freed once the CPU object is gone. Needs a current context.

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Engine {

class Mesh;
class Texture2D;

// Vertex attribute slots shared with the shaders.
inline constexpr GLuint kPositionAttribute = 0;
inline constexpr GLuint kNormalAttribute = 1;
inline constexpr GLuint kColorAttribute = 2;
inline constexpr GLuint kUvAttribute = 3;

struct GpuMesh {
  GLuint vertexArray = 0;
  GLuint buffers[5] = {0, 0, 0, 0, 0};  // positions, normals, colours, uv, indices
  GLsizei indexCount = 0;
  GLsizei vertexCount = 0;
  bool hasColors = false;
  // Every triangle's three corners share one colour (meshes coloured part by part).
  bool colorPerTriangle = false;
  std::uint64_t version = 0;
  std::weak_ptr<Mesh> source;
};

struct GpuTexture {
  GLuint texture = 0;
  std::uint64_t version = 0;
  std::weak_ptr<Texture2D> source;
};

class GlMeshCache {
 public:
  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  // The mesh ready to draw (its vertex array bound by the caller).
  const GpuMesh& Get(const std::shared_ptr<Mesh>& mesh);
  GLuint Texture(const std::shared_ptr<Texture2D>& texture);
  // Frees the copies of meshes and textures that no longer exist; once a frame.
  void Sweep();
  std::size_t MeshCount() const { return meshes_.size(); }

 private:
  void Upload(GpuMesh& gpu, const Mesh& mesh);

  std::unordered_map<std::uint64_t, GpuMesh> meshes_;
  std::unordered_map<std::uint64_t, GpuTexture> textures_;
};

}  // namespace Engine
