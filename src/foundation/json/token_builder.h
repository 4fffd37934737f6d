#pragma once
// Builds the document tree of the next value of a reader.

#include "foundation/json/j_token.h"

namespace TavPlugin::Data::Json {

class JsonReader;

// Reads one token and, for a container, everything up to its end. Null when the reader gives no
// token (or one that starts no value). A name that occurs twice in an object keeps the position
// of its first occurrence and the value of its last. Reader errors pass through.
JTokenPtr BuildToken(JsonReader& reader);

}  // namespace TavPlugin::Data::Json
