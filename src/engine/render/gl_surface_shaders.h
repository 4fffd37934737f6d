#pragma once
// The programs that draw the scene's surfaces: one source, built once for each combination of
// the features a draw needs, on first use.
//
// A single program that read every input and branched on uniforms would look the same, but a
// software rasteriser such as llvmpipe pays per triangle for every value interpolated across it
// and per pixel for every texture fetch and discard, even those a material makes no use of. A
// board of small objects is mostly triangles a few pixels across, so what a draw leaves out of
// its program is saved on each of them.

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

#include "engine/render/gl_shader.h"

namespace Engine {

// What a surface's program computes; the feature bits combine.
enum SurfaceFeature : unsigned {
  kSurfaceTextured = 1u << 0,     // samples the material's texture with its scale and offset
  kSurfaceVertexColor = 1u << 1,  // multiplies in the mesh's vertex colours
  kSurfaceFlatColor = 1u << 2,    // with kSurfaceVertexColor: one colour a triangle, not blended
  kSurfaceLit = 1u << 3,          // lit by the directional lights and the ambient colour
  kSurfaceCutout = 1u << 4,       // discards pixels below the material's alpha cutoff
  kSurfaceDoubleSided = 1u << 5,  // back faces drawn too, lit as if they faced the viewer
};
inline constexpr unsigned kSurfaceAllFeatures = (1u << 6) - 1;
// The lights a lit program adds up, as many as its light count says.
inline constexpr int kMaxSurfaceLights = 4;

// Per-instance attribute slots: the model matrix's four columns, then the normal matrix's three.
inline constexpr GLuint kModelAttribute = 4;
inline constexpr GLuint kNormalMatrixAttribute = 8;

// A built program with the locations of its uniforms (-1 where the combination has none).
struct SurfaceProgram {
  std::unique_ptr<GlShader> shader;
  GLint viewProjection = -1;
  GLint uvTransform = -1;
  GLint color = -1;
  GLint alphaCutoff = -1;
  GLint ambient = -1;
  GLint lightDirection = -1;
  GLint lightColor = -1;
  GLint texture = -1;
  // Which frame and camera its per-frame and per-camera uniforms were last set for.
  unsigned long long lightsFrame = 0;
  unsigned long long cameraPass = 0;

  bool Valid() const { return shader && shader->Valid(); }
};

class GlSurfaceShaders {
 public:
  GlSurfaceShaders() = default;
  GlSurfaceShaders(const GlSurfaceShaders&) = delete;
  GlSurfaceShaders& operator=(const GlSurfaceShaders&) = delete;

  // The program for a combination of SurfaceFeature bits and a number of lights (0 to
  // kMaxSurfaceLights), built on first use; a program that fails to build is logged once and
  // stays invalid (draws needing it are skipped).
  SurfaceProgram& Get(unsigned features, int lightCount);

 private:
  std::unordered_map<unsigned, SurfaceProgram> programs_;
};

}  // namespace Engine
