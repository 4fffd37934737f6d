#pragma once
// BaseModule: the interface of the client's fifteen modules. The client calls them in its fixed
// module order: Init one after another (the next starts only when the previous one called cb),
// then Ready on every module, ToJsonKey/ToJsonValue whenever it saves, Destroy at the end.
#include <functional>
#include <string>

#include "foundation/json/j_object.h"
#include "foundation/tables/json_lite_db.h"

namespace GameClient {

class BaseModule {
 public:
  using JsonLiteDB = TavPlugin::Data::JsonLiteDB::JsonLiteDB;
  using JObjectPtr = TavPlugin::Data::Json::JObjectPtr;

  virtual ~BaseModule() = default;

  // Sets up from the config tables and the whole save-file object. Calls cb exactly once when
  // done: at once (the next module's Init then runs nested inside this call) or later, after an
  // asynchronous answer.
  virtual void Init(const JsonLiteDB& db, const JObjectPtr& json, std::function<void()> cb) = 0;
  // On every module, in module order, after every Init has called back.
  virtual void Ready() = 0;
  // When the client is destroyed, in module order.
  virtual void Destroy() = 0;
  // The module's key in the save file; empty for a module that saves nothing.
  virtual std::string ToJsonKey() const = 0;
  // The module's section of the save file; null for none.
  virtual JObjectPtr ToJsonValue() const = 0;
};

}  // namespace GameClient
