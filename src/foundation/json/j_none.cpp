/*
 * Writes a JNone as a JSON null, without its name.
 */
#include "foundation/json/j_none.h"

#include "foundation/json/json_writer.h"

namespace TavPlugin::Data::Json {

void JNone::Write(JsonWriter& writer) const {
  writer.WriteNull();
}

}  // namespace TavPlugin::Data::Json
