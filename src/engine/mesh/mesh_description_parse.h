#pragma once
// Reads a MeshDescription from the JSON form documented in docs/meshes.md.
//
// Bad input never throws: a part with an unknown shape or an unusable outline is left out, a
// malformed value keeps its default, an unknown member is ignored, each with a log line naming
// the description and the part.

#include <string_view>

#include "engine/mesh/mesh_description.h"
#include "foundation/json/j_token.h"

namespace Engine {

// sourceName (a file name, a template's name) only goes into log lines and becomes the name of
// a description that has none of its own.
MeshDescription ParseMeshDescription(const TavPlugin::Data::Json::JToken& token,
                                     std::string_view sourceName = {});
// The same from JSON text; text that is no JSON gives an empty description (logged).
MeshDescription ParseMeshDescriptionText(std::string_view text, std::string_view sourceName = {});

}  // namespace Engine
