#pragma once
// How a field value of a template or scene file is read into a C++ member: TemplateValue<T>
// gives Read (and, for types that hold references, Remap) for every supported field type:
//
//   bool, integers, float, double, std::string    true, 3, 0.5, "text"
//   Vector2/3/4, Quaternion (Euler degrees)       [1, 2, 3] or {"x": 1, "y": 2, "z": 3}
//   Color                                         [r, g, b] / [r, g, b, a] (0..1) or "#RRGGBB[AA]"
//   Rect                                          [x, y, width, height]
//   enums                                         "Name" (with a name table) or a number
//   std::vector<T>                                [ ...values of T... ]
//   AnimationCurve                                [[time, value], [time, value, inTangent, outTangent]]
//   Handle<SceneObject>, Handle<Component class>  {"ref": "id"}, {"path": "Panel/Ok"},
//                                                 {"resource": "UI/Coin"}, + "component": "Class"
//   ResourceRef<T> (engine/resources/resource_ref.h)        "UI/Coin" or {"resource": "UI/Coin"}
//   PersistentEvent (engine/templates/template_event.h)     [{"target": {...}, "method": "OnOk", "arg": 1}]
// docs/templates.md has the whole format. A value of the wrong shape is logged through the
// context (with the file, object and field) and leaves the member as it was.

#include <fmt/format.h>

#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/animation_curve.h"
#include "engine/math/math.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/safe_invoke.h"
#include "engine/templates/template_remap.h"
#include "foundation/json/j_token.h"

namespace Engine {

namespace Json = TavPlugin::Data::Json;

// Per-field reading options: the names of an enum's values.
struct FieldOptions {
  std::vector<std::pair<std::string, long long>> enumNames;
};

// What a reference in a file names: an object, and a component on it when one was asked for.
struct ReferenceTarget {
  SceneObject* object = nullptr;
  Component* component = nullptr;
};

// The reader's services to the value readers.
class TemplateReadContext {
 public:
  virtual ~TemplateReadContext() = default;
  // Logs a problem with the value being read, prefixed with the file, object and field.
  virtual void Error(std::string_view message) = 0;
  // Resolves a reference object ({"ref"}, {"path"} or {"resource"}, optional "component");
  // empty (logged) when it names nothing.
  virtual std::optional<ReferenceTarget> Resolve(const Json::JToken& reference) = 0;
};

// The readers behind the TemplateValue specialisations; each logs through the context and answers
// false when the token has the wrong shape.
namespace TemplateValues {
bool ReadBool(const Json::JToken& token, bool& out, TemplateReadContext& context);
bool ReadNumber(const Json::JToken& token, double& out, TemplateReadContext& context);
bool ReadInteger(const Json::JToken& token, long long min, long long max, long long& out,
                 TemplateReadContext& context);
bool ReadString(const Json::JToken& token, std::string& out, TemplateReadContext& context);
// count floats from an array of count numbers or an object with the first count of x, y, z, w.
bool ReadFloats(const Json::JToken& token, int count, float* out, TemplateReadContext& context);
bool ReadColor(const Json::JToken& token, Color& out, TemplateReadContext& context);
bool ReadCurve(const Json::JToken& token, AnimationCurve& out, TemplateReadContext& context);
bool ReadEnum(const Json::JToken& token, const FieldOptions& options, long long& out,
              TemplateReadContext& context);
// Elements of an array, each given to readElement; false when the token is no array.
bool ReadArray(const Json::JToken& token, TemplateReadContext& context,
               const std::function<void(const Json::JToken&)>& readElement);
}  // namespace TemplateValues

template <typename T>
struct TemplateValue;  // no reader: the type is not a supported field type

template <typename T>
concept TemplateFieldType = requires(const Json::JToken& token, T& value, TemplateReadContext& context,
                                     const FieldOptions& options) {
  { TemplateValue<T>::Read(token, value, context, options) } -> std::same_as<bool>;
};

// Types whose values may name objects, so that a copy must be pointed at the copied tree.
template <typename T>
concept RemappableFieldType = requires(T& value, const ReferenceRemap& remap) {
  TemplateValue<T>::Remap(value, remap);
};

template <>
struct TemplateValue<bool> {
  static bool Read(const Json::JToken& token, bool& out, TemplateReadContext& context, const FieldOptions&) {
    return TemplateValues::ReadBool(token, out, context);
  }
};

template <typename T>
requires(std::integral<T> && !std::same_as<T, bool>) struct TemplateValue<T> {
  static bool Read(const Json::JToken& token, T& out, TemplateReadContext& context, const FieldOptions&) {
    long long value = 0;
    if (!TemplateValues::ReadInteger(token, static_cast<long long>(std::numeric_limits<T>::min()),
                                     static_cast<long long>(std::numeric_limits<T>::max()), value, context))
      return false;
    out = static_cast<T>(value);
    return true;
  }
};

template <std::floating_point T>
struct TemplateValue<T> {
  static bool Read(const Json::JToken& token, T& out, TemplateReadContext& context, const FieldOptions&) {
    double value = 0.0;
    if (!TemplateValues::ReadNumber(token, value, context)) return false;
    out = static_cast<T>(value);
    return true;
  }
};

template <>
struct TemplateValue<std::string> {
  static bool Read(const Json::JToken& token, std::string& out, TemplateReadContext& context,
                   const FieldOptions&) {
    return TemplateValues::ReadString(token, out, context);
  }
};

template <glm::length_t N, glm::qualifier Q>
struct TemplateValue<glm::vec<N, float, Q>> {
  static bool Read(const Json::JToken& token, glm::vec<N, float, Q>& out, TemplateReadContext& context,
                   const FieldOptions&) {
    float values[N] = {};
    if (!TemplateValues::ReadFloats(token, N, values, context)) return false;
    for (glm::length_t i = 0; i < N; ++i)
      out[i] = values[i];
    return true;
  }
};

template <>
struct TemplateValue<Quaternion> {
  static bool Read(const Json::JToken& token, Quaternion& out, TemplateReadContext& context,
                   const FieldOptions&) {
    float euler[3] = {};
    if (!TemplateValues::ReadFloats(token, 3, euler, context)) return false;
    out = QuaternionEuler(Vector3(euler[0], euler[1], euler[2]));
    return true;
  }
};

template <>
struct TemplateValue<Color> {
  static bool Read(const Json::JToken& token, Color& out, TemplateReadContext& context, const FieldOptions&) {
    return TemplateValues::ReadColor(token, out, context);
  }
};

template <>
struct TemplateValue<Rect> {
  static bool Read(const Json::JToken& token, Rect& out, TemplateReadContext& context, const FieldOptions&) {
    float values[4] = {};
    if (!TemplateValues::ReadFloats(token, 4, values, context)) return false;
    out = Rect{values[0], values[1], values[2], values[3]};
    return true;
  }
};

template <typename T>
requires std::is_enum_v<T>
struct TemplateValue<T> {
  static bool Read(const Json::JToken& token, T& out, TemplateReadContext& context,
                   const FieldOptions& options) {
    long long value = 0;
    if (!TemplateValues::ReadEnum(token, options, value, context)) return false;
    out = static_cast<T>(value);
    return true;
  }
};

template <>
struct TemplateValue<AnimationCurve> {
  static bool Read(const Json::JToken& token, AnimationCurve& out, TemplateReadContext& context,
                   const FieldOptions&) {
    return TemplateValues::ReadCurve(token, out, context);
  }
};

// Elements that fail to read are logged and left out; the rest keep their order.
template <TemplateFieldType T>
struct TemplateValue<std::vector<T>> {
  static bool Read(const Json::JToken& token, std::vector<T>& out, TemplateReadContext& context,
                   const FieldOptions& options) {
    std::vector<T> values;
    const bool isArray = TemplateValues::ReadArray(token, context, [&](const Json::JToken& element) {
      T value{};
      if (TemplateValue<T>::Read(element, value, context, options)) values.push_back(std::move(value));
    });
    if (!isArray) return false;
    out = std::move(values);
    return true;
  }
  static void Remap(std::vector<T>& values, const ReferenceRemap& remap) requires RemappableFieldType<T> {
    for (T& value : values)
      TemplateValue<T>::Remap(value, remap);
  }
};

// null clears the handle. A reference to an object fills a component handle with the object's
// first component of that type, unless "component" names the class.
template <typename T>
struct TemplateValue<Handle<T>> {
  static bool Read(const Json::JToken& token, Handle<T>& out, TemplateReadContext& context,
                   const FieldOptions&) {
    if (token.IsNull()) {
      out = Handle<T>();
      return true;
    }
    const std::optional<ReferenceTarget> target = context.Resolve(token);
    if (!target) return false;
    if constexpr (std::is_same_v<T, SceneObject>) {
      out = Handle<SceneObject>(target->object);
    } else {
      T* typed = target->component != nullptr ? dynamic_cast<T*>(target->component)
                                              : target->object->template GetComponent<T>();
      if (typed == nullptr) {
        context.Error(fmt::format("'{}' has no {}", target->object->Name(), TypeName(typeid(T))));
        return false;
      }
      out = Handle<T>(typed);
    }
    return true;
  }
  static void Remap(Handle<T>& handle, const ReferenceRemap& remap) { remap.Apply(handle); }
};

}  // namespace Engine
