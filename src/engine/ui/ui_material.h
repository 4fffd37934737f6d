#pragma once
// UiMaterial: how a UI graphic is drawn: a texture, a tint and the stencil state that stencil
// masks use. Shared through shared_ptr like engine materials; a graphic with none draws with
// the default UI material (white texture, white tint, stencil off).
//
// The shader is one of the UI renderer's fragment programs. GreyUiMaterial() is the one shared
// material that draws desaturated; code asks "is this graphic grey" by comparing pointers with it,
// so it is never copied into a new material for that purpose.
//
// The stencil settings carry the shader property names of the usual UI shader, so inspection
// code can read them by name: "_Stencil" (reference), "_StencilComp" (a CompareFunction),
// "_StencilOp" (a StencilOp), "_StencilReadMask", "_StencilWriteMask" and "_ColorMask".

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/math.h"
#include "engine/mesh/texture_2d.h"

namespace Engine {

// Values as the UI shader's "_StencilComp" numbers them; Disabled and Always both pass.
enum class CompareFunction {
  Disabled = 0,
  Never = 1,
  Less = 2,
  Equal = 3,
  LessEqual = 4,
  Greater = 5,
  NotEqual = 6,
  GreaterEqual = 7,
  Always = 8,
};

// Values as "_StencilOp" numbers them.
enum class StencilOp {
  Keep = 0,
  Zero = 1,
  Replace = 2,
  IncrementSaturate = 3,
  DecrementSaturate = 4,
  Invert = 5,
  IncrementWrap = 6,
  DecrementWrap = 7,
};

// Bits of "_ColorMask": which colour channels a draw writes.
namespace ColorWriteMask {
inline constexpr int kNone = 0;
inline constexpr int kAlpha = 1;
inline constexpr int kBlue = 2;
inline constexpr int kGreen = 4;
inline constexpr int kRed = 8;
inline constexpr int kAll = 15;
}  // namespace ColorWriteMask

struct StencilState {
  int reference = 0;
  CompareFunction compare = CompareFunction::Always;
  StencilOp pass = StencilOp::Keep;
  int readMask = 255;
  int writeMask = 255;
  int colorMask = ColorWriteMask::kAll;

  // Whether drawing needs the stencil test at all (anything but "always pass, write nothing").
  bool Active() const {
    const bool passes = compare == CompareFunction::Always || compare == CompareFunction::Disabled;
    return !(passes && pass == StencilOp::Keep);
  }
  friend bool operator==(const StencilState&, const StencilState&) = default;
};

// The UI renderer's shaders. Grey draws the tinted texel's luminance into all three channels.
enum class UiShader {
  Default,
  Grey,
};

// The shader of a name ("UI/Default", "UI/Default-Grey"); nullopt for any other.
std::optional<UiShader> FindUiShader(std::string_view name);

struct UiMaterial {
  UiMaterial() = default;
  explicit UiMaterial(std::string materialName) : name(std::move(materialName)) {}

  std::string name = "Default UI Material";
  // Null: the graphic's own texture (an image's sprite) or white.
  std::shared_ptr<Texture2D> mainTexture;
  Color color = Color::white;
  UiShader shader = UiShader::Default;
  StencilState stencil;

  // A stencil property by shader name; nullopt for a name the material does not have (logged).
  std::optional<float> GetFloat(std::string_view property) const;
  bool HasProperty(std::string_view property) const;
};

// The material every graphic without its own draws with. Shared, never null; do not edit it.
const std::shared_ptr<UiMaterial>& DefaultUiMaterial();
// The shared grey material "UI/Default-Grey" (grey shader, otherwise default). Never null; do not
// edit it.
const std::shared_ptr<UiMaterial>& GreyUiMaterial();

}  // namespace Engine
