/*
 * Builds the surface programs on demand from one vertex and one fragment body, and keeps them in a
 * map. A request is reduced to a key of feature bits and light count; on a miss, a generated
 * header of #defines goes in front of both bodies to choose the parts that get compiled. The
 * uniform locations are then looked up once and stored beside the program, so a draw need not ask
 * for them by name.
 */
#include "engine/render/gl_surface_shaders.h"

#include <algorithm>
#include <string>

namespace Engine {

namespace {

// Attribute slots 0..3 are those of engine/render/gl_mesh_cache.h; 4..10 the instance's.
constexpr const char* kVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
// Per instance: one object of a batch that shares mesh and material.
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
uniform mat4 uViewProjection;
#ifdef LIT
out vec3 vNormal;
#endif
#ifdef VERTEX_COLOR
COLOR_INTERPOLATION out vec4 vColor;
#endif
#ifdef TEXTURED
uniform vec4 uUvTransform;
out vec2 vUv;
#endif
void main() {
#ifdef LIT
  vNormal = aNormalMatrix * aNormal;
#endif
#ifdef VERTEX_COLOR
  vColor = aColor;
#endif
#ifdef TEXTURED
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
  // Point by matrix twice rather than matrix by matrix once a vertex.
  gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

// The cutoff tests the alpha of material, texture and vertex colour multiplied together, before
// any lighting. Light directions point the way the light travels, hence the minus sign in the dot
// product. The arrays' size of 4 has to match kMaxSurfaceLights, the limit Get clamps LIGHT_COUNT
// to.
constexpr const char* kFragmentBody = R"(
precision mediump float;
#ifdef LIT
in vec3 vNormal;
uniform vec3 uAmbient;
uniform vec3 uLightDirection[4];
uniform vec3 uLightColor[4];
#endif
#ifdef VERTEX_COLOR
COLOR_INTERPOLATION in vec4 vColor;
#endif
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#ifdef CUTOUT
uniform float uAlphaCutoff;
#endif
uniform vec4 uColor;
out vec4 fragColor;
void main() {
  vec4 color = uColor;
#ifdef TEXTURED
  color *= texture(uTexture, vUv);
#endif
#ifdef VERTEX_COLOR
  color *= vColor;
#endif
#ifdef CUTOUT
  if (color.a < uAlphaCutoff) discard;
#endif
#ifdef LIT
  vec3 normal = normalize(vNormal);
#ifdef DOUBLE_SIDED
  // A double-sided surface is lit on its back as if it faced the viewer.
  if (!gl_FrontFacing) normal = -normal;
#endif
  vec3 light = uAmbient;
  // A count known to the compiler unrolls the loop: no per-pixel test of a loop's end.
  for (int i = 0; i < LIGHT_COUNT; ++i)
    light += uLightColor[i] * max(dot(normal, -uLightDirection[i]), 0.0);
  color.rgb *= light;
#endif
  fragColor = color;
}
)";

// The version line comes first because GLSL allows only comments and blank space before it. Both
// stages get the same header, which keeps the outputs of one matched to the inputs of the other.
std::string Header(unsigned features, int lightCount) {
  std::string header = "#version 330 core\n";
  if ((features & kSurfaceTextured) != 0) header += "#define TEXTURED\n";
  if ((features & kSurfaceVertexColor) != 0) header += "#define VERTEX_COLOR\n";
  header += (features & kSurfaceFlatColor) != 0 ? "#define COLOR_INTERPOLATION flat\n"
                                                : "#define COLOR_INTERPOLATION\n";
  if ((features & kSurfaceLit) != 0) header += "#define LIT\n";
  if ((features & kSurfaceCutout) != 0) header += "#define CUTOUT\n";
  if ((features & kSurfaceDoubleSided) != 0) header += "#define DOUBLE_SIDED\n";
  header += "#define LIGHT_COUNT " + std::to_string(lightCount) + "\n";
  return header;
}

}  // namespace

// The reference stays good while other programs are added, since an unordered_map does not move
// its elements when it grows.
SurfaceProgram& GlSurfaceShaders::Get(unsigned features, int lightCount) {
  features &= kSurfaceAllFeatures;
  // Unlit programs read no lights: one program whatever their number.
  lightCount = (features & kSurfaceLit) != 0 ? std::clamp(lightCount, 0, kMaxSurfaceLights) : 0;
  // The count runs from 0 to 4, so a step of 5 per feature set keeps keys apart: textured and lit
  // is 9, and with two lights 9 * 5 + 2 = 47.
  const unsigned key = features * (kMaxSurfaceLights + 1) + static_cast<unsigned>(lightCount);
  // A failed build keeps its entry as well, so later calls return it without compiling again.
  const auto [found, added] = programs_.try_emplace(key);
  SurfaceProgram& program = found->second;
  if (!added) return program;
  const std::string header = Header(features, lightCount);
  program.shader = std::make_unique<GlShader>(header + kVertexBody, header + kFragmentBody);
  if (!program.Valid()) return program;
  const GLuint id = program.shader->Program();
  program.viewProjection = glGetUniformLocation(id, "uViewProjection");
  program.uvTransform = glGetUniformLocation(id, "uUvTransform");
  program.color = glGetUniformLocation(id, "uColor");
  program.alphaCutoff = glGetUniformLocation(id, "uAlphaCutoff");
  program.ambient = glGetUniformLocation(id, "uAmbient");
  program.lightDirection = glGetUniformLocation(id, "uLightDirection");
  program.lightColor = glGetUniformLocation(id, "uLightColor");
  program.texture = glGetUniformLocation(id, "uTexture");
  return program;
}

}  // namespace Engine
