#include "engine/mesh/mesh_resource.h"

#include <string>
#include <unordered_map>

#include "engine/log.h"
#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/mesh_description_parse.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_asset.h"
#include "foundation/json/j_object.h"
#include "foundation/json/j_token.h"

namespace Engine {

namespace Json = TavPlugin::Data::Json;

namespace {

// A built mesh with the text it was built from: Resources may hand out a new text asset for the
// path after UnloadAll, and only equal text may reuse the mesh.
struct Built {
  std::string text;
  std::shared_ptr<Mesh> mesh;
};

std::unordered_map<std::string, Built>& Cache() {
  static std::unordered_map<std::string, Built> cache;
  return cache;
}

// The description's default name: the path's last segment, as resources are named.
std::string_view LastSegment(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::shared_ptr<Mesh> MeshResources::FromText(std::string_view text, std::string_view source) {
  Json::JTokenPtr parsed;
  try {
    parsed = Json::JToken::Parse(text);
  } catch (const std::exception& error) {
    Log::Error("[Mesh] '{}' is not valid JSON: {}", source, error.what());
    return nullptr;
  }
  const Json::JTokenPtr description = parsed ? (*parsed)["mesh"] : nullptr;
  if (description == nullptr || !description->IsObject()) {
    Log::Error("[Mesh] '{}' is no mesh file: it needs a \"mesh\" member holding the description", source);
    return nullptr;
  }
  return BuildMesh(ParseMeshDescription(*description, LastSegment(source)));
}

std::shared_ptr<Mesh> MeshResources::Load(std::string_view path) {
  const TextAsset* file = Resources::Load<TextAsset>(path);
  if (file == nullptr) return nullptr;
  // Keyed by the path as the resource knows it, so "meshes/apple" and "Meshes/Apple" share.
  const std::string& key = file->Path();
  auto& cache = Cache();
  if (auto found = cache.find(key); found != cache.end() && found->second.text == file->RawContents())
    return found->second.mesh;
  std::shared_ptr<Mesh> mesh = FromText(file->Text(), key);
  if (mesh == nullptr) return nullptr;
  cache.insert_or_assign(key, Built{file->RawContents(), mesh});
  return mesh;
}

}  // namespace Engine
