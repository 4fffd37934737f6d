/*
 * Turns JSON tokens from object descriptions into C++ values, checking the shape of a token before
 * it converts anything. A reader returns true after writing its out parameter; otherwise it
 * reports through the context and returns false, so callers need not log again. The larger readers
 * build on the smaller: vectors, colour arrays and curve keys end in ReadNumber, numeric enums in
 * ReadInteger, and curves walk their keys with ReadArray. Nothing is kept between calls.
 */
#include "engine/templates/template_value.h"

#include <charconv>

#include "foundation/json/j_array.h"
#include "foundation/json/j_object.h"

namespace Engine::TemplateValues {

namespace {

// None is a member that is not there, which differs from a null written in the file. An object is
// what remains when the other shapes are ruled out, so a new kind of token needs its own line
// above the last.
const char* ShapeOf(const Json::JToken& token) {
  if (token.IsNone()) return "nothing";
  if (token.IsNull()) return "null";
  if (token.IsBool()) return "a bool";
  if (token.IsNumber()) return "a number";
  if (token.IsString()) return "a string";
  if (token.IsArray()) return "an array";
  return "an object";
}

void Expected(TemplateReadContext& context, std::string_view what, const Json::JToken& token) {
  context.Error(fmt::format("expects {}, not {}", what, ShapeOf(token)));
}

// Tells how a number is stored, not whether it is whole: 3.0 held as a double gives false. Call it
// for number tokens only, since a string or bool holds no float either and would give true.
bool IsIntegral(const Json::JToken& token) {
  const Json::JValueData value = token.AsValue();
  return !std::holds_alternative<float>(value) && !std::holds_alternative<double>(value);
}

// One hexadecimal byte of "#RRGGBB".
bool HexByte(std::string_view text, float& out) {
  // from_chars stops at the first character that is not a hex digit and still reports success, so
  // the end is compared too: "1G" parses as 1 but is refused. The byte 80 gives 128 / 255.
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  out = static_cast<float>(value) / 255.0f;
  return true;
}

bool ReadKey(const Json::JToken& token, Keyframe& key, TemplateReadContext& context) {
  if (token.IsObject()) {
    // Tangents are optional and keep the Keyframe's default when absent. A missing time or value
    // goes on to ReadNumber, which logs "expects a number, not nothing".
    const auto number = [&](const char* name, float& out, bool required) {
      const Json::JTokenPtr member = token[name];
      if (member->IsNone() && !required) return true;
      double value = 0.0;
      if (!ReadNumber(*member, value, context)) return false;
      out = static_cast<float>(value);
      return true;
    };
    // The chain stops at the first member that fails, so a bad key logs one line.
    return number("time", key.time, true) && number("value", key.value, true) &&
           number("inTangent", key.inTangent, false) && number("outTangent", key.outTangent, false);
  }
  // Three numbers are refused, because a lone tangent could be either the incoming or the outgoing
  // one. With two, both tangents stay 0 from the cleared array.
  if (token.IsArray() && (token.Count() == 2 || token.Count() == 4)) {
    float values[4] = {};
    if (!ReadFloats(token, token.Count(), values, context)) return false;
    key = Keyframe{values[0], values[1], values[2], values[3]};
    return true;
  }
  Expected(context, "a key [time, value], [time, value, inTangent, outTangent] or {\"time\", \"value\"}",
           token);
  return false;
}

}  // namespace

bool ReadBool(const Json::JToken& token, bool& out, TemplateReadContext& context) {
  if (!token.IsBool()) {
    Expected(context, "true or false", token);
    return false;
  }
  out = token.OptBool();
  return true;
}

bool ReadNumber(const Json::JToken& token, double& out, TemplateReadContext& context) {
  if (!token.IsNumber()) {
    Expected(context, "a number", token);
    return false;
  }
  out = token.OptDouble();
  return true;
}

bool ReadInteger(const Json::JToken& token, long long min, long long max, long long& out,
                 TemplateReadContext& context) {
  if (!token.IsNumber()) {
    Expected(context, "a whole number", token);
    return false;
  }
  // A number stored as floating point still passes when it has no fraction: 3.0 is read as 3,
  // while 1.5 is refused.
  if (!IsIntegral(token)) {
    const double value = token.OptDouble();
    if (!std::isfinite(value) || std::trunc(value) != value) {
      context.Error(fmt::format("expects a whole number, not {}", value));
      return false;
    }
  }
  const long long value = token.OptLong();
  // Both bounds are inclusive. The check is made on the wide type, so a caller can narrow the
  // result to its own type without wrapping.
  if (value < min || value > max) {
    context.Error(fmt::format("{} is outside {}..{}", value, min, max));
    return false;
  }
  out = value;
  return true;
}

bool ReadString(const Json::JToken& token, std::string& out, TemplateReadContext& context) {
  if (!token.IsString()) {
    Expected(context, "a string", token);
    return false;
  }
  out = token.AsString();
  return true;
}

// An array must have exactly count elements. Elements are written as they are read, so after a
// failure out may hold the first few new values; callers that must keep the old value pass a
// temporary, as ReadColor does.
bool ReadFloats(const Json::JToken& token, int count, float* out, TemplateReadContext& context) {
  static constexpr const char* kAxes[] = {"x", "y", "z", "w"};
  if (token.IsArray() && token.Count() == count) {
    for (int i = 0; i < count; ++i) {
      double value = 0.0;
      if (!ReadNumber(*token[i], value, context)) return false;
      out[i] = static_cast<float>(value);
    }
    return true;
  }
  // The limit of 4 keeps the index inside kAxes. With a count of 3, {"x": 1, "z": 3} gives 1, 0,
  // 3, and an empty object gives zeros.
  if (token.IsObject() && count <= 4) {
    // Missing axes read as 0, as a tool that writes only the axes it changed expects.
    for (int i = 0; i < count; ++i) {
      const Json::JTokenPtr axis = token[kAxes[i]];
      double value = 0.0;
      if (!axis->IsNone() && !ReadNumber(*axis, value, context)) return false;
      out[i] = static_cast<float>(value);
    }
    return true;
  }
  Expected(context, fmt::format("{} numbers", count), token);
  return false;
}

bool ReadColor(const Json::JToken& token, Color& out, TemplateReadContext& context) {
  if (token.IsString()) {
    const std::string& text = token.AsString();
    Color color;
    // The length is tested first, which keeps the character and substring accesses below within
    // the text. Parsing goes into a local colour, so a bad digit in the last pair leaves out
    // untouched.
    const bool shaped = text.size() == 7 || text.size() == 9;
    if (shaped && text[0] == '#' && HexByte(std::string_view(text).substr(1, 2), color.r) &&
        HexByte(std::string_view(text).substr(3, 2), color.g) &&
        HexByte(std::string_view(text).substr(5, 2), color.b) &&
        (text.size() == 7 || HexByte(std::string_view(text).substr(7, 2), color.a))) {
      out = color;
      return true;
    }
    context.Error(fmt::format("'{}' is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"", text));
    return false;
  }
  if (token.IsArray() && (token.Count() == 3 || token.Count() == 4)) {
    // Alpha starts at 1, so three channels give an opaque colour. Array channels are used as
    // written and are not divided by 255 like the hex bytes.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    if (!ReadFloats(token, token.Count(), channels, context)) return false;
    out = Color{channels[0], channels[1], channels[2], channels[3]};
    return true;
  }
  Expected(context, "a colour [r, g, b(, a)] or \"#RRGGBB(AA)\"", token);
  return false;
}

bool ReadCurve(const Json::JToken& token, AnimationCurve& out, TemplateReadContext& context) {
  const Json::JToken* keys = &token;
  // Owns the "keys" token while the pointer refers to it; without it the token could be gone
  // before the keys are read. If "keys" is missing, ReadArray logs that it expects an array.
  Json::JTokenPtr held;
  if (token.IsObject()) {
    held = token["keys"];
    keys = held.get();
  }
  std::vector<Keyframe> frames;
  const bool isArray = ReadArray(*keys, context, [&](const Json::JToken& element) {
    Keyframe key;
    // A bad key is logged and left out, and the curve is still built from the others in file
    // order.
    if (ReadKey(element, key, context)) frames.push_back(key);
  });
  if (!isArray) return false;
  out = AnimationCurve(std::move(frames));
  return true;
}

bool ReadEnum(const Json::JToken& token, const FieldOptions& options, long long& out,
              TemplateReadContext& context) {
  if (token.IsString()) {
    for (const auto& [name, value] : options.enumNames) {
      // Names must match exactly, including case, and the first match wins if a name is listed
      // twice.
      if (name == token.AsString()) {
        out = value;
        return true;
      }
    }
    std::string known;
    for (const auto& entry : options.enumNames)
      known += (known.empty() ? "" : ", ") + entry.first;
    context.Error(
        fmt::format("'{}' is not one of: {}", token.AsString(), known.empty() ? "(no names)" : known));
    return false;
  }
  // A number is taken as the enumerator's value without a look in enumNames, so 7 gives Plum in
  // the tests' enum.
  return ReadInteger(token, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max(), out,
                     context);
}

// True means that the token was an array, not that its elements were good: readElement has to
// report and remember its own failures. An empty array succeeds without a call.
bool ReadArray(const Json::JToken& token, TemplateReadContext& context,
               const std::function<void(const Json::JToken&)>& readElement) {
  if (!token.IsArray()) {
    Expected(context, "an array", token);
    return false;
  }
  for (int i = 0; i < token.Count(); ++i)
    readElement(*token[i]);
  return true;
}

}  // namespace Engine::TemplateValues
