#pragma once
// A record that writes itself as a JSON object (save-file sections, request bodies).

#include <memory>

namespace TavPlugin::Data::Json {

class JObject;

class IToJson {
 public:
  virtual ~IToJson() = default;
  virtual std::shared_ptr<JObject> ToJson() const = 0;
};

}  // namespace TavPlugin::Data::Json
