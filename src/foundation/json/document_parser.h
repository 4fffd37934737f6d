#pragma once
// Builds the document tree of a text in one pass over it, without the pull reader's round trip
// per token: JToken::Parse goes through here. It reads exactly what JsonReader with BuildToken
// reads, and fails where and as they fail: the same lexer, the same number typing, the same
// grammar checks made in the same order (a test holds the two to that).

#include <string_view>

#include "foundation/json/j_token.h"

namespace TavPlugin::Data::Json {

// The tree of the first top-level value; null when the text holds no token (empty, white space,
// comments, or a bare number running to the end). After the value only the next lexical token
// is scanned, so a stray character there fails and anything that scans is ignored. Errors are
// the reader's JsonExceptions. The text needs to live only for the call.
JTokenPtr ParseDocument(std::string_view text);

}  // namespace TavPlugin::Data::Json
