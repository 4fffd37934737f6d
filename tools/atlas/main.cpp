// make_atlas: packs rendered sprite pictures into an atlas for the game's resources.
//
//   make_atlas <sprites.json> <output folder> <picture.png>...
//
// Every picture is a sprite named after its file (coin.png is "coin"). sprites.json names the
// atlas and gives what a picture cannot say: the nine-slice border and pivot of sprites that need
// them, and the packing settings (docs/ui.md has the format). The output is <atlas>.png and
// <atlas>.atlas.json in the output folder. The build runs it through the `atlases` target after
// rendering the SVG sources with rsvg-convert (tools/atlas/CMakeLists.txt).

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "atlas_packer.h"
#include "engine/ui/atlas_index.h"
#include "engine/ui/png_texture.h"
#include "foundation/json/j_array.h"
#include "foundation/json/j_object.h"
#include "foundation/json/j_token.h"

namespace {

namespace Json = TavPlugin::Data::Json;

// Does not derive from std::exception, so main needs a handler of its own for it.
struct Failure {
  std::string message;
};

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw Failure{"cannot read " + file.string()};
  std::ostringstream contents;
  contents << stream.rdbuf();
  return std::move(contents).str();
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream << text;
  // A file that could not be opened leaves the stream failed and the write without effect, so this
  // test catches that case too.
  if (!stream) throw Failure{"cannot write " + file.string()};
}

// Insists on the exact count, so callers may index the result without checking. The text in what
// opens the message, as in "coin border must be a list of 4 numbers".
std::vector<float> Floats(const Json::JToken& token, int count, const std::string& what) {
  if (!token.IsArray() || token.Count() != count)
    throw Failure{what + " must be a list of " + std::to_string(count) + " numbers"};
  std::vector<float> values;
  for (int i = 0; i < count; ++i) {
    if (!token[i]->IsNumber()) throw Failure{what + " must hold numbers"};
    values.push_back(token[i]->AsFloat());
  }
  return values;
}

// Returns 2 for wrong usage, 1 when the sprites do not fit and 0 on success; other failures leave
// as exceptions for main to report.
int Run(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: make_atlas <sprites.json> <output folder> <picture.png>...\n");
    return 2;
  }
  const std::filesystem::path settingsFile = argv[1];
  const std::filesystem::path outputFolder = argv[2];
  const Json::JTokenPtr settingsJson = Json::JToken::Parse(ReadText(settingsFile));

  AtlasTool::PackSettings settings;
  // Without "atlas" the name is that of the folder holding the settings file:
  // ui/icons/sprites.json gives "icons".
  settings.atlasName = (*settingsJson)["atlas"]->OptString(settingsFile.parent_path().filename().string());
  settings.padding = (*settingsJson)["padding"]->OptInt(2);
  settings.maximumSide = (*settingsJson)["maxSize"]->OptInt(2048);
  settings.pixelsPerUnit = (*settingsJson)["pixelsPerUnit"]->OptFloat(100.0f);
  const std::string filter = (*settingsJson)["filter"]->OptString("bilinear");
  if (filter != "bilinear" && filter != "point") throw Failure{"filter must be \"bilinear\" or \"point\""};
  settings.filter = filter == "point" ? Engine::TextureFilter::Point : Engine::TextureFilter::Bilinear;
  // 64 is the smallest side the packer tries, so a lower limit could never succeed. The negated
  // comparison also refuses NaN, which a test for <= 0 would let through.
  if (settings.padding < 0 || settings.maximumSide < 64 || !(settings.pixelsPerUnit > 0.0f))
    throw Failure{"padding, maxSize or pixelsPerUnit out of range"};
  const Json::JTokenPtr details = (*settingsJson)["sprites"];

  // Sorted by name: the packing order, and so the atlas, must not depend on the argument order.
  std::vector<std::filesystem::path> pictures(argv + 3, argv + argc);
  // Compares sprite names, not whole paths: b/coin.png comes before a/gem.png.
  std::sort(pictures.begin(), pictures.end(),
            [](const auto& a, const auto& b) { return a.stem().string() < b.stem().string(); });

  std::vector<AtlasTool::SourceSprite> sprites;
  // Refuses duplicates such as a/coin.png and b/coin.png, and afterwards serves to check the keys
  // of "sprites".
  std::set<std::string> names;
  for (const std::filesystem::path& picture : pictures) {
    AtlasTool::SourceSprite sprite;
    sprite.name = picture.stem().string();
    if (!names.insert(sprite.name).second) throw Failure{"two pictures are named " + sprite.name};
    sprite.picture = Engine::PngTexture::ReadFile(picture);
    if (sprite.picture == nullptr) throw Failure{"cannot read the picture " + picture.string()};
    // A sprite without an object of its own under "sprites" keeps the defaults: no border and a
    // pivot in the middle.
    const Json::JTokenPtr detail = details->IsObject() ? (*details)[sprite.name] : nullptr;
    if (detail != nullptr && detail->IsObject()) {
      if (const Json::JTokenPtr border = (*detail)["border"]; !border->IsNone()) {
        const std::vector<float> b = Floats(*border, 4, sprite.name + " border");
        // The first and third numbers share the width, the second and fourth the height. In a
        // picture 10 wide, 6 and 4 just fit, while 6 and 5 are refused.
        if (b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0 ||
            b[0] + b[2] > static_cast<float>(sprite.picture->Width()) ||
            b[1] + b[3] > static_cast<float>(sprite.picture->Height()))
          throw Failure{sprite.name + " border does not fit in its picture"};
        sprite.border = {b[0], b[1], b[2], b[3]};
      }
      // Unlike the border, the pivot has no range check; values outside 0 to 1 pass through
      // unchanged.
      if (const Json::JTokenPtr pivot = (*detail)["pivot"]; !pivot->IsNone()) {
        const std::vector<float> p = Floats(*pivot, 2, sprite.name + " pivot");
        sprite.pivot = {p[0], p[1]};
      }
    }
    sprites.push_back(std::move(sprite));
  }
  if (details->IsObject()) {
    // Has to wait until all pictures are read, when names is complete. A misspelled key such as
    // "cion" then stops the run, where otherwise coin would quietly lose its border.
    for (const std::string& key : details->AsObject()->Keys()) {
      if (!names.contains(key)) throw Failure{"sprites.json describes '" + key + "', which has no picture"};
    }
  }

  const std::optional<AtlasTool::PackedAtlas> packed = AtlasTool::Pack(sprites, settings);
  // Pack has already printed the reason, so nothing is added here.
  if (!packed) return 1;
  // The first step that touches the disk: a failure in any check above leaves earlier output as it
  // was.
  std::filesystem::create_directories(outputFolder);
  WriteText(outputFolder / (settings.atlasName + ".png"), Engine::PngTexture::Encode(*packed->picture));
  WriteText(outputFolder / (settings.atlasName + ".atlas.json"), Engine::WriteAtlasIndex(packed->index));
  std::printf("make_atlas: %s: %zu sprites in %d x %d\n", settings.atlasName.c_str(), sprites.size(),
              packed->index.width, packed->index.height);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // The exit code of Run passes through unchanged; both handlers fall through to the final
    // return of 1.
    return Run(argc, argv);
  } catch (const Failure& failure) {
    std::fprintf(stderr, "make_atlas: %s\n", failure.message.c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_atlas: %s\n", error.what());
  }
  return 1;
}
