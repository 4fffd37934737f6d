/*
 * Maps the id of each mesh or texture to its OpenGL objects and brings them up to date when they
 * are asked for. Get and Texture create the objects on the first request and upload whenever the
 * stored version differs from the source's. Entries hold their source weakly, so the cache keeps
 * nothing alive, and Sweep deletes the entries whose source has expired.
 */
#include "engine/render/gl_mesh_cache.h"

#include <algorithm>
#include <vector>

#include "engine/mesh/mesh.h"
#include "engine/mesh/texture_2d.h"
#include "engine/render/gl_texture.h"

namespace Engine {

namespace {

// The names stay in the struct after deletion, so the entry must be dropped or go out of use right
// after.
void Release(GpuMesh& gpu) {
  glDeleteBuffers(5, gpu.buffers);
  glDeleteVertexArrays(1, &gpu.vertexArray);
}

template <typename T>
void FillArray(GLuint buffer, GLuint attribute, const std::vector<T>& data, std::size_t vertexCount,
               GLint components, GLenum type, GLboolean normalized) {
  // An array of the wrong length would let the draw read past its end, so it counts as missing.
  if (data.size() != vertexCount || data.empty()) {
    // A missing attribute reads the constant set before drawing instead of the array.
    glDisableVertexAttribArray(attribute);
    return;
  }
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(),
               GL_STATIC_DRAW);
  // Records the buffer bound to GL_ARRAY_BUFFER in the bound vertex array, so both must be bound
  // before this call.
  glVertexAttribPointer(attribute, components, type, normalized, 0, nullptr);
  glEnableVertexAttribArray(attribute);
}

bool ColorPerTriangle(const Mesh& mesh) {
  const std::vector<Color32>& colors = mesh.Colors();
  const std::vector<std::uint32_t>& triangles = mesh.Triangles();
  // Leftover indices that form no whole triangle are ignored: with 7 indices the loop checks those
  // at 0 and 3 and stops. Adding to i rather than subtracting from the size avoids unsigned
  // wrap-around on an empty list.
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    if (std::max({triangles[i], triangles[i + 1], triangles[i + 2]}) >= colors.size()) return false;
    const Color32& first = colors[triangles[i]];
    if (colors[triangles[i + 1]] != first || colors[triangles[i + 2]] != first) return false;
  }
  return true;
}

}  // namespace

GlMeshCache::~GlMeshCache() {
  for (auto& [id, gpu] : meshes_)
    Release(gpu);
  for (auto& [id, gpu] : textures_)
    glDeleteTextures(1, &gpu.texture);
}

const GpuMesh& GlMeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
  // Inserts an empty entry for a new id. References into an unordered_map survive rehashing, so
  // the one returned holds until Sweep erases the entry.
  GpuMesh& gpu = meshes_[mesh->Id()];
  if (gpu.vertexArray == 0) {
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(5, gpu.buffers);
    gpu.source = mesh;
  }
  if (gpu.version != mesh->Version()) Upload(gpu, *mesh);
  return gpu;
}

void GlMeshCache::Upload(GpuMesh& gpu, const Mesh& mesh) {
  const std::size_t count = mesh.Vertices().size();
  glBindVertexArray(gpu.vertexArray);
  FillArray(gpu.buffers[0], kPositionAttribute, mesh.Vertices(), count, 3, GL_FLOAT, GL_FALSE);
  FillArray(gpu.buffers[1], kNormalAttribute, mesh.Normals(), count, 3, GL_FLOAT, GL_FALSE);
  FillArray(gpu.buffers[2], kColorAttribute, mesh.Colors(), count, 4, GL_UNSIGNED_BYTE, GL_TRUE);
  FillArray(gpu.buffers[3], kUvAttribute, mesh.Uv(), count, 2, GL_FLOAT, GL_FALSE);
  // The index buffer binding is part of the vertex array's state, so it has to be made while that
  // array is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.buffers[4]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.Triangles().size() * sizeof(std::uint32_t)),
               mesh.Triangles().data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  gpu.indexCount = static_cast<GLsizei>(mesh.Triangles().size());
  gpu.vertexCount = static_cast<GLsizei>(count);
  // The same test as in FillArray, so the flag is true exactly when the colour array is enabled.
  gpu.hasColors = count != 0 && mesh.Colors().size() == count;
  gpu.colorPerTriangle = gpu.hasColors && ColorPerTriangle(mesh);
  gpu.version = mesh.Version();
}

GLuint GlMeshCache::Texture(const std::shared_ptr<Texture2D>& texture) {
  GpuTexture& gpu = textures_[texture->Id()];
  if (gpu.texture == 0) {
    glGenTextures(1, &gpu.texture);
    gpu.source = texture;
  }
  // Binds to the active texture unit and stays bound on return; GlRenderer::Draw relies on this
  // and ignores the result.
  glBindTexture(GL_TEXTURE_2D, gpu.texture);
  if (gpu.version != texture->Version()) {
    UploadTexturePixels(*texture);
    gpu.version = texture->Version();
  }
  // Runs on every request, so sampling settings do not depend on a version change.
  ApplyTextureSampling(*texture);
  return gpu.texture;
}

void GlMeshCache::Sweep() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.source.expired()) {
      // The names live in the entry, so they are deleted before it is erased.
      Release(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.source.expired()) {
      glDeleteTextures(1, &it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace Engine
