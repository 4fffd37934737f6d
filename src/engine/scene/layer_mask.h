#pragma once
// LayerMask: a set of layers, bit n standing for layer n, as ray casts and cameras take them;
// and the names of the layers (engine/scene/layer_names.h), as game code asks for them:
//
//   object->SetLayer(LayerMask::NameToLayer("Match"));
//   Physics::Raycast(ray, 100.0f, LayerMask::GetMask("Match", "Demo"));
//
// A mask converts to and from its bits (std::uint32_t) freely, so masks and plain bit
// arithmetic mix as they do in Unity.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

class LayerMask {
 public:
  constexpr LayerMask() = default;
  // Implicit on purpose: "1u << layer" and a mask are the same thing.
  constexpr LayerMask(std::uint32_t bits) : bits_(bits) {}    // NOLINT(google-explicit-constructor)
  constexpr operator std::uint32_t() const { return bits_; }  // NOLINT(google-explicit-constructor)
  constexpr std::uint32_t Value() const { return bits_; }

  // The layer index carrying the name, -1 for a name no layer carries.
  static int NameToLayer(std::string_view name);
  // The name of a layer; empty for an unnamed layer or an index outside 0..31.
  static std::string LayerToName(int layer);
  // The mask of the named layers; an unknown name adds nothing and is logged.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  template <typename... Names>
  requires(sizeof...(Names) > 0 && (std::is_convertible_v<const Names&, std::string_view> &&
                                    ...)) static LayerMask GetMask(const Names&... names) {
    return GetMask({std::string_view(names)...});
  }

 private:
  std::uint32_t bits_ = 0;
};

}  // namespace Engine
