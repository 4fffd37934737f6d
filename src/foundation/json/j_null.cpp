/*
 * Writes a JNull to the writer as a JSON null.
 */
#include "foundation/json/j_null.h"

#include "foundation/json/json_writer.h"

namespace TavPlugin::Data::Json {

void JNull::Write(JsonWriter& writer) const {
  writer.WriteNull();
}

}  // namespace TavPlugin::Data::Json
