/*
 * Turns the JSON index of a sprite atlas into an AtlasIndex and back into text. ParseAtlasIndex
 * reads the header first, because ReadEntry checks each sprite's rect against the picture size
 * found there. Damage is contained by level: bad JSON or a bad header rejects the whole index, a
 * bad name or rect drops one sprite, and a bad border or pivot only falls back to its default.
 * Each of these cases is logged with the source name. WriteAtlasIndex emits the same keys in the
 * same number order that the parser expects.
 */
#include "engine/ui/atlas_index.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <unordered_set>

#include "engine/log.h"
#include "foundation/json/j_array.h"
#include "foundation/json/j_object.h"
#include "foundation/json/j_token.h"

namespace Engine {

namespace Json = TavPlugin::Data::Json;

namespace {

// The numbers of an array of exactly `count` numbers, or nullopt.
std::optional<std::vector<double>> Numbers(const Json::JToken& token, int count) {
  // The count must match exactly, so a rect with three or five numbers is refused rather than
  // padded or cut.
  if (!token.IsArray() || token.Count() != count) return std::nullopt;
  std::vector<double> numbers;
  for (int i = 0; i < count; ++i) {
    const Json::JTokenPtr item = token[i];
    if (!item->IsNumber()) return std::nullopt;
    const double value = item->AsDouble();
    // Infinity and NaN are turned away here, so callers can compare and convert the numbers
    // without checking again.
    if (!std::isfinite(value)) return std::nullopt;
    numbers.push_back(value);
  }
  return numbers;
}

// The limit of 2^24 = 16777216 keeps the later casts to int in range and lets x + width be added
// without overflow, as two such values make at most 33554432. A value of 32.0 passes and 32.5 does
// not.
bool AllWhole(const std::vector<double>& numbers) {
  for (double value : numbers) {
    if (value != std::floor(value) || std::abs(value) > 1 << 24) return false;
  }
  return true;
}

// Gives nullopt when the sprite cannot be used at all. The size in index must already be set and
// positive; position serves only to identify a sprite that has no name to log.
std::optional<AtlasSpriteEntry> ReadEntry(const Json::JToken& token, const AtlasIndex& index, int position,
                                          std::string_view source) {
  const Json::JTokenPtr name = token.IsObject() ? token["name"] : nullptr;
  if (name == nullptr || !name->IsString() || name->AsString().empty()) {
    Log::Error("[Atlas] '{}': sprite {} has no name; skipped", source, position);
    return std::nullopt;
  }
  AtlasSpriteEntry entry;
  entry.name = name->AsString();
  const std::optional<std::vector<double>> rect = Numbers(*token["rect"], 4);
  if (!rect || !AllWhole(*rect)) {
    Log::Error("[Atlas] '{}': sprite '{}' needs \"rect\": [x, y, width, height] in whole pixels; skipped",
               source, entry.name);
    return std::nullopt;
  }
  entry.x = static_cast<int>((*rect)[0]);
  entry.y = static_cast<int>((*rect)[1]);
  entry.width = static_cast<int>((*rect)[2]);
  entry.height = static_cast<int>((*rect)[3]);
  // The far edge may equal the picture size: in a picture 64 wide, x = 40 with width 24 fits and
  // width 25 does not. Empty rects are refused too.
  if (entry.x < 0 || entry.y < 0 || entry.width < 1 || entry.height < 1 ||
      entry.x + entry.width > index.width || entry.y + entry.height > index.height) {
    Log::Error("[Atlas] '{}': sprite '{}' rect [{}, {}, {}, {}] lies outside the {} x {} picture; skipped",
               source, entry.name, entry.x, entry.y, entry.width, entry.height, index.width, index.height);
    return std::nullopt;
  }
  // A missing border is normal and passes without a message; only one that is present but wrong is
  // logged.
  if (const Json::JTokenPtr border = token["border"]; !border->IsNone()) {
    const std::optional<std::vector<double>> values = Numbers(*border, 4);
    // The order is left, bottom, right, top, so items 0 and 2 share the width and items 1 and 3
    // the height. In a sprite 32 wide, 16 + 16 just fits and leaves no middle, while 16 + 17 is
    // rejected.
    const bool fits = values && (*values)[0] >= 0 && (*values)[1] >= 0 && (*values)[2] >= 0 &&
                      (*values)[3] >= 0 && (*values)[0] + (*values)[2] <= entry.width &&
                      (*values)[1] + (*values)[3] <= entry.height;
    if (fits) {
      entry.border = Vector4(static_cast<float>((*values)[0]), static_cast<float>((*values)[1]),
                             static_cast<float>((*values)[2]), static_cast<float>((*values)[3]));
    } else {
      Log::Error(
          "[Atlas] '{}': sprite '{}' border must be [left, bottom, right, top] within its rect; "
          "no border used",
          source, entry.name);
    }
  }
  if (const Json::JTokenPtr pivot = token["pivot"]; !pivot->IsNone()) {
    // Only the shape is checked here, two finite numbers, so a pivot outside the sprite is kept as
    // given.
    if (const std::optional<std::vector<double>> values = Numbers(*pivot, 2)) {
      entry.pivot = Vector2(static_cast<float>((*values)[0]), static_cast<float>((*values)[1]));
    } else {
      Log::Error("[Atlas] '{}': sprite '{}' pivot must be [x, y]; the centre used", source, entry.name);
    }
  }
  return entry;
}

// A JSON string literal: names come from file names, which may hold quotes or backslashes.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // Both characters would otherwise end or alter the literal: a name a"b is written as "a\"b".
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      quoted += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace

// A linear search for the exact name, case included. The pointer leads into sprites, so it holds
// only until that vector changes or the index goes away.
const AtlasSpriteEntry* AtlasIndex::Find(std::string_view spriteName) const {
  for (const AtlasSpriteEntry& entry : sprites) {
    if (entry.name == spriteName) return &entry;
  }
  return nullptr;
}

std::optional<AtlasIndex> ParseAtlasIndex(std::string_view text, std::string_view source) {
  Json::JTokenPtr root;
  // Parse reports malformed text by throwing. Catching it here lets callers deal with a single
  // kind of failure, nullopt.
  try {
    root = Json::JToken::Parse(text);
  } catch (const std::exception& error) {
    Log::Error("[Atlas] '{}' is not valid JSON: {}", source, error.what());
    return std::nullopt;
  }
  const Json::JTokenPtr header = root != nullptr && root->IsObject() ? (*root)["atlas"] : nullptr;
  if (header == nullptr || !header->IsObject()) {
    Log::Error("[Atlas] '{}' is no atlas index: it needs an \"atlas\" object", source);
    return std::nullopt;
  }
  AtlasIndex index;
  index.name = (*header)["name"]->OptString();
  index.texture = (*header)["texture"]->OptString();
  index.width = (*header)["width"]->OptInt();
  index.height = (*header)["height"]->OptInt();
  if (index.width < 1 || index.height < 1) {
    Log::Error("[Atlas] '{}': the atlas needs a positive \"width\" and \"height\"", source);
    return std::nullopt;
  }
  index.pixelsPerUnit = (*header)["pixelsPerUnit"]->OptFloat(100.0f);
  // Written as a negated comparison so that NaN is caught as well: NaN <= 0 would be false and let
  // it through.
  if (!(index.pixelsPerUnit > 0.0f)) {
    Log::Error("[Atlas] '{}': pixelsPerUnit {} is not positive; 100 used", source, index.pixelsPerUnit);
    index.pixelsPerUnit = 100.0f;
  }
  const std::string filter = (*header)["filter"]->OptString("bilinear");
  if (filter == "point") {
    // The only filter that is assigned. For "bilinear" and for unknown names the index keeps the
    // filter it was created with, so that default has to stay bilinear.
    index.filter = TextureFilter::Point;
  } else if (filter != "bilinear") {
    Log::Error("[Atlas] '{}': unknown filter '{}'; bilinear used", source, filter);
  }

  const Json::JTokenPtr sprites = (*root)["sprites"];
  // An index without a usable sprite list is still valid and comes back empty. A missing list is
  // accepted silently, any other type is logged.
  if (!sprites->IsArray()) {
    if (!sprites->IsNone()) Log::Error("[Atlas] '{}': \"sprites\" is not a list; the atlas is empty", source);
    return index;
  }
  std::unordered_set<std::string> seen;
  int position = 0;
  // position advances for skipped sprites too, so a logged number is the zero-based place in the
  // file's list.
  for (const Json::JTokenPtr& item : sprites->AsArray()->Items()) {
    std::optional<AtlasSpriteEntry> entry = ReadEntry(*item, index, position++, source);
    if (!entry) continue;
    // Names are recorded only after ReadEntry accepted the sprite, so a broken first entry does
    // not block a good second one of the same name. The set takes its own copy, which leaves the
    // entry intact for the move below.
    if (!seen.insert(entry->name).second) {
      Log::Error("[Atlas] '{}': sprite '{}' appears twice; the first is kept", source, entry->name);
      continue;
    }
    index.sprites.push_back(std::move(*entry));
  }
  return index;
}

// Doubled braces in the format strings stand for single ones in the output. Names go through
// Quoted, which adds the surrounding quotes itself, so the placeholders for them have none.
std::string WriteAtlasIndex(const AtlasIndex& index) {
  std::string text = fmt::format(
      "{{\"atlas\": {{\"name\": {}, \"texture\": {}, \"width\": {}, \"height\": {}, \"pixelsPerUnit\": {}, "
      "\"filter\": \"{}\"}},\n \"sprites\": [",
      Quoted(index.name), Quoted(index.texture), index.width, index.height, index.pixelsPerUnit,
      index.filter == TextureFilter::Point ? "point" : "bilinear");
  for (std::size_t i = 0; i < index.sprites.size(); ++i) {
    const AtlasSpriteEntry& entry = index.sprites[i];
    // The comma goes in front of every sprite but the first, as JSON allows none after the last.
    // An index without sprites still closes as a valid empty list. Border components x, y, z, w
    // are left, bottom, right, top, the order ReadEntry takes them in.
    text += fmt::format(
        "{}\n  {{\"name\": {}, \"rect\": [{}, {}, {}, {}], \"border\": [{}, {}, {}, {}], \"pivot\": [{}, "
        "{}]}}",
        i == 0 ? "" : ",", Quoted(entry.name), entry.x, entry.y, entry.width, entry.height, entry.border.x,
        entry.border.y, entry.border.z, entry.border.w, entry.pivot.x, entry.pivot.y);
  }
  text += "]}\n";
  return text;
}

}  // namespace Engine
