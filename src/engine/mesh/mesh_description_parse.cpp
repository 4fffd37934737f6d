/*
 * Turns JSON into a MeshDescription: the text is parsed, the description's own name and colour are
 * read, then each entry of the parts list becomes a MeshPart or is dropped. Reader looks up one
 * member at a time; an absent member quietly gives the caller's fallback and a malformed one gives
 * it with a warning, while point lists have no fallback and come back empty. ParsePart settles the
 * shape first, because several fallbacks depend on it, and checks the point count last.
 */
#include "engine/mesh/mesh_description_parse.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <exception>
#include <string>

#include "engine/log.h"
#include "engine/log_excerpt.h"
#include "foundation/json/j_array.h"
#include "foundation/json/j_object.h"

namespace Engine {

namespace Json = TavPlugin::Data::Json;

namespace {

// One list serves all shapes, so a member of another shape, such as tubeRadius on a box, passes
// without a warning. A member newly read in ParsePart must be added here too, or it is reported as
// ignored although it takes effect. "name" is accepted but not read.
constexpr std::array kPartMembers{"shape",        "size",       "radii",       "radius",      "topRadius",
                                  "height",       "tubeRadius", "depth",       "segments",    "rings",
                                  "tubeSegments", "outline",    "profile",     "closed",      "caps",
                                  "smoothAngle",  "position",   "rotation",    "scale",       "color",
                                  "points",       "width",      "outerRadius", "innerRadius", "name"};

// Where a value came from, for log lines: "'Apple' part 2 (sphere) radius".
class Reader {
 public:
  Reader(std::string description, std::string part)
      : description_(std::move(description)), part_(std::move(part)) {}

  void Warn(std::string_view member, std::string_view problem) const {
    Log::Warning("[Mesh] '{}' {}{}: {}", description_, part_,
                 member.empty() ? "" : fmt::format(" {}", member), problem);
  }

  float Float(const Json::JObject& object, std::string_view member, float fallback, bool positive) const {
    const Json::JToken* token = object.Find(member);
    if (token == nullptr) return fallback;
    // A token of another type and a number that yields no float both end as nullopt, so one
    // warning covers the two.
    const std::optional<float> value = token->IsNumber() ? token->GetFloat() : std::nullopt;
    if (!value) {
      Warn(member, fmt::format("not a number; using {}", fallback));
      return fallback;
    }
    // Written as "not above 0" rather than "at most 0" so that a NaN is refused as well.
    if (positive && !(*value > 0.0f)) {
      Warn(member, fmt::format("{} is not above 0; using {}", *value, fallback));
      return fallback;
    }
    return *value;
  }

  int Int(const Json::JObject& object, std::string_view member, int fallback) const {
    const Json::JToken* token = object.Find(member);
    if (token == nullptr) return fallback;
    if (!token->IsNumber()) {
      Warn(member, fmt::format("not a number; using {}", fallback));
      return fallback;
    }
    return token->OptInt(fallback);
  }

  bool Bool(const Json::JObject& object, std::string_view member, bool fallback) const {
    const Json::JToken* token = object.Find(member);
    if (token == nullptr) return fallback;
    if (!token->IsBool()) {
      Warn(member, fmt::format("not true or false; using {}", fallback));
      return fallback;
    }
    return token->OptBool(fallback);
  }

  // [x, y, z], or one number for all three when uniformAllowed.
  Vector3 Vector(const Json::JObject& object, std::string_view member, Vector3 fallback,
                 bool uniformAllowed) const {
    const Json::JToken* token = object.Find(member);
    if (token == nullptr) return fallback;
    // A lone number fills all three axes: "scale": 2 gives (2, 2, 2). Where uniformAllowed is
    // false, as for position and rotation, the same number falls through to the warning below.
    if (uniformAllowed && token->IsNumber()) return Vector3(token->OptFloat());
    const std::optional<std::vector<float>> numbers = Numbers(*token);
    if (!numbers || numbers->size() != 3) {
      Warn(member, uniformAllowed ? "not [x, y, z] or a number; using the default"
                                  : "not [x, y, z]; using the default");
      return fallback;
    }
    return {(*numbers)[0], (*numbers)[1], (*numbers)[2]};
  }

  // "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1.
  Color ColorValue(const Json::JObject& object, std::string_view member, Color fallback) const {
    const Json::JToken* token = object.Find(member);
    if (token == nullptr) return fallback;
    // A string is tried as hex and nothing else. A bad one leaves this branch without returning
    // and so reaches the shared warning at the end, as does a list of the wrong length.
    if (token->IsString()) {
      if (const std::optional<Color> color = HexColor(token->AsString())) return *color;
    } else if (const std::optional<std::vector<float>> numbers = Numbers(*token);
               numbers && (numbers->size() == 3 || numbers->size() == 4)) {
      return {(*numbers)[0], (*numbers)[1], (*numbers)[2], numbers->size() == 4 ? (*numbers)[3] : 1.0f};
    }
    Warn(member, "not \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)]; using the default");
    return fallback;
  }

  // [[x, y], ...]; empty (logged) when malformed.
  std::vector<Vector2> Points(const Json::JObject& object, std::string_view member) const {
    std::vector<Vector2> points;
    const Json::JToken* token = object.Find(member);
    // Absence is logged here, unlike in the other readers, because a shape that asks for points
    // cannot be built without them.
    if (token == nullptr) {
      Warn(member, "missing");
      return points;
    }
    const Json::JArrayPtr array = token->GetArray();
    if (!array) {
      Warn(member, "not a list of [x, y] points");
      return points;
    }
    for (const Json::JTokenPtr& item : array->Items()) {
      const std::optional<std::vector<float>> pair = Numbers(*item);
      if (!pair || pair->size() != 2) {
        // The points read so far equal the index of the bad one: in [[0, 0], [1], [0, 1]] one
        // point is stored when [1] fails, so the line names point 1.
        Warn(member, fmt::format("point {} is not [x, y]", points.size()));
        // The good points are thrown away too, since an outline with a corner missing would be a
        // different shape. The empty list then fails ParsePart's count check and the part is left
        // out.
        return {};
      }
      points.emplace_back((*pair)[0], (*pair)[1]);
    }
    return points;
  }

 private:
  // All or nothing: a single item that is no number refuses the whole list. An empty list passes
  // as an empty vector, so callers have to check the size themselves.
  static std::optional<std::vector<float>> Numbers(const Json::JToken& token) {
    const Json::JArrayPtr array = token.GetArray();
    if (!array) return std::nullopt;
    std::vector<float> numbers;
    for (const Json::JTokenPtr& item : array->Items()) {
      if (!item->IsNumber()) return std::nullopt;
      numbers.push_back(item->OptFloat());
    }
    return numbers;
  }

  static std::optional<Color> HexColor(std::string_view text) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    unsigned value = 0;
    // from_chars stops at the first character that is no hex digit, so the end must be compared as
    // well: "#12345G" parses five digits without an error but is refused. Eight digits at most fit
    // a 32-bit value, so a valid length cannot overflow.
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Six digits get an opaque alpha appended, so both forms share one layout with red in the top
    // byte: "#FF8000" becomes 0xFF8000FF, and shifting by 24 gives 255, or 1.0.
    if (text.size() == 7) value = (value << 8u) | 0xFFu;
    auto channel = [value](unsigned shift) { return static_cast<float>((value >> shift) & 0xFFu) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
  }

  std::string description_;
  std::string part_;
};

// Gives std::nullopt, after an error line, for a token that is no object, an unknown shape or too
// few points. Any other problem costs just the member concerned, which keeps its default.
std::optional<MeshPart> ParsePart(const Json::JToken& token, std::size_t index,
                                  const std::string& description, Color defaultColor) {
  const Json::JObjectPtr object = token.GetObject();
  if (!object) {
    Log::Error("[Mesh] '{}' part {} is not an object; left out", description, index);
    return std::nullopt;
  }
  const std::string shapeName = (*object)["shape"]->OptString();
  const Reader reader(description,
                      fmt::format("part {} ({})", index, shapeName.empty() ? "no shape" : shapeName));
  for (const auto& member : object->Members())
    if (std::find(kPartMembers.begin(), kPartMembers.end(), member.key) == kPartMembers.end())
      reader.Warn(member.key, "unknown member; ignored");

  MeshPart part;
  const Json::JObject& o = *object;
  // Star and heart are outlines made for the part, extruded like any other.
  if (shapeName == "star") {
    part.shape = MeshShape::Extrude;
    const float outer = reader.Float(o, "outerRadius", 0.5f, true);
    // Without an innerRadius the inner corners sit at half the outer radius actually in use, so an
    // outerRadius of 1 gives 0.5.
    part.points =
        StarOutline(reader.Int(o, "points", 5), outer, reader.Float(o, "innerRadius", outer * 0.5f, true));
    // Replaces the default before smoothAngle is read further down, where the current value is the
    // fallback; a description can therefore still set its own angle for a star.
    part.smoothAngle = 0.0f;
  } else if (shapeName == "heart") {
    part.shape = MeshShape::Extrude;
    part.points = HeartOutline(reader.Float(o, "width", 1.0f, true), reader.Int(o, "segments", 48));
  } else if (const std::optional<MeshShape> shape = MeshShapeFromName(shapeName)) {
    part.shape = *shape;
  } else {
    Log::Error("[Mesh] '{}' part {}: unknown shape \"{}\"; left out", description, index,
               ExcerptForLog(shapeName));
    return std::nullopt;
  }

  part.size = reader.Vector(o, "size", part.size, true);
  part.radii = reader.Vector(o, "radii", part.radii, true);
  part.radius = reader.Float(o, "radius", part.radius, true);
  // A cylinder without a topRadius gets straight sides: radius 0.3 makes the top 0.3 too, not the
  // struct's 0.5. This needs radius to have been read already.
  part.topRadius = part.shape == MeshShape::Cylinder ? part.radius : part.topRadius;
  // Read without the above-0 check because 0 is a valid top, closing the cylinder to a point;
  // negative values are handled separately below.
  part.topRadius = reader.Float(o, "topRadius", part.topRadius, false);
  if (part.topRadius < 0.0f) {
    reader.Warn("topRadius", "below 0; using 0");
    part.topRadius = 0.0f;
  }
  // Height here and rings below have their own capsule defaults, 2 and 6, in place of the struct's
  // 1 and 12. Rings count per half sphere on a capsule, so 6 matches the 12 from pole to pole of a
  // sphere.
  part.height = reader.Float(o, "height", part.shape == MeshShape::Capsule ? 2.0f : part.height, true);
  part.tubeRadius = reader.Float(o, "tubeRadius", part.tubeRadius, true);
  part.depth = reader.Float(o, "depth", part.depth, true);
  // A heart has already spent "segments" on its outline, with a default of 48, so the part's own
  // count stays as it was.
  if (shapeName != "heart") part.segments = reader.Int(o, "segments", part.segments);
  part.rings = reader.Int(o, "rings", part.shape == MeshShape::Capsule ? 6 : part.rings);
  part.tubeSegments = reader.Int(o, "tubeSegments", part.tubeSegments);
  part.closedLoop = reader.Bool(o, "closed", part.closedLoop);
  part.caps = reader.Bool(o, "caps", part.caps);
  part.smoothAngle = reader.Float(o, "smoothAngle", part.smoothAngle, false);
  part.position = reader.Vector(o, "position", part.position, false);
  part.rotation = reader.Vector(o, "rotation", part.rotation, false);
  part.scale = reader.Vector(o, "scale", part.scale, true);
  part.color = reader.ColorValue(o, "color", defaultColor);

  // Testing the shape alone would not do: star and heart are Extrude as well, and reading
  // "outline" for them would replace their generated points with an empty list.
  if (part.shape == MeshShape::Extrude && shapeName == "extrude") part.points = reader.Points(o, "outline");
  if (part.shape == MeshShape::Lathe) part.points = reader.Points(o, "profile");
  // An outline needs three corners to enclose an area, a profile two points to make a line. Other
  // shapes need 0, which the unsigned size can't fall below.
  const std::size_t needed = part.shape == MeshShape::Extrude ? 3 : part.shape == MeshShape::Lathe ? 2 : 0;
  if (part.points.size() < needed) {
    Log::Error("[Mesh] '{}' part {} ({}): needs at least {} points, has {}; left out", description, index,
               shapeName, needed, part.points.size());
    return std::nullopt;
  }
  return part;
}

}  // namespace

MeshDescription ParseMeshDescription(const Json::JToken& token, std::string_view sourceName) {
  MeshDescription description;
  description.name = std::string(sourceName);
  const Json::JObjectPtr object = token.GetObject();
  if (!object) {
    Log::Error("[Mesh] description '{}' is not a JSON object; the mesh is empty", sourceName);
    return description;
  }
  // Taken before the Reader is made, so later log lines carry the description's own name. A name
  // that is no string is passed over without a warning and sourceName stays.
  if (const Json::JToken* name = object->Find("name"); name != nullptr && name->IsString())
    description.name = name->AsString();
  const Reader reader(description.name, "description");
  const Color defaultColor = reader.ColorValue(*object, "color", Color::white);
  const Json::JToken* parts = object->Find("parts");
  const Json::JArrayPtr array = parts != nullptr ? parts->GetArray() : nullptr;
  if (!array) {
    Log::Error("[Mesh] description '{}' has no \"parts\" list; the mesh is empty", description.name);
    return description;
  }
  // Reached only once a parts list is found, so a misspelt "parts" is logged as a missing list and
  // not as an unknown member.
  for (const auto& member : object->Members())
    if (member.key != "name" && member.key != "color" && member.key != "parts")
      reader.Warn(member.key, "unknown member; ignored");
  // The index logged is the place in the JSON list. After a dropped part, places in
  // description.parts shift: if part 1 is left out, part 2 is stored at 1, and BuildMesh's log
  // lines count from there.
  for (std::size_t index = 0; index < array->Items().size(); ++index)
    if (std::optional<MeshPart> part =
            ParsePart(*array->Items()[index], index, description.name, defaultColor))
      description.parts.push_back(std::move(*part));
  return description;
}

MeshDescription ParseMeshDescriptionText(std::string_view text, std::string_view sourceName) {
  Json::JTokenPtr token;
  // Guards the JSON parser alone, whose exceptions become an error line and an empty description
  // that still bears sourceName.
  try {
    token = Json::JToken::Parse(text);
  } catch (const std::exception& error) {
    Log::Error("[Mesh] description '{}' is not valid JSON: {}", sourceName, error.what());
    return {std::string(sourceName), {}};
  }
  if (!token) {
    Log::Error("[Mesh] description '{}' is empty", sourceName);
    return {std::string(sourceName), {}};
  }
  return ParseMeshDescription(*token, sourceName);
}

}  // namespace Engine
