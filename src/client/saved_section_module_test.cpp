/*
 * Puts a small table of modules through the same start-up with a parsed save and compares the key
 * and section they report with that save. A table row pairs the expected key with a factory, so
 * both tests build a fresh module for a row and no module state passes between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "client/notification_module.h"
#include "client/player_module.h"
#include "client/word_filter_module.h"
#include "foundation/json/j_object.h"

namespace GameClient {
namespace {

using TavPlugin::Data::Json::JObject;

struct StubCase {
  const char* key;
  std::function<std::unique_ptr<BaseModule>()> make;
};

// The lambda returns a unique_ptr to T that converts to one of BaseModule, which lets modules of
// different types share one table column.
template <typename T>
std::function<std::unique_ptr<BaseModule>()> Make() {
  return [] { return std::make_unique<T>(); };
}

const StubCase kStubs[] = {
    {"", Make<NotificationModule>()},
    {"", Make<WordFilterModule>()},
    {"", Make<PlayerModule>()},
};

TEST(ModulesStillToCome, GiveBackTheSectionTheyWereHandedAndCallBackAtOnce) {
  const auto save = JObject::Parse(R"({"ModBag": {"1": 500}})");
  const TavPlugin::Data::JsonLiteDB::JsonLiteDB db;
  for (const StubCase& stub : kStubs) {
    SCOPED_TRACE(stub.key);
    const auto module = stub.make();
    bool calledBack = false;
    module->Init(db, save, [&] { calledBack = true; });
    EXPECT_TRUE(calledBack);
    EXPECT_EQ(module->ToJsonKey(), stub.key);
    const auto value = module->ToJsonValue();
    if (std::string(stub.key).empty()) {
      EXPECT_EQ(value, nullptr);
    } else {
      // Fatal, because the next line dereferences the value.
      ASSERT_NE(value, nullptr);
      EXPECT_EQ(value->ToString(), save->Find(stub.key)->ToString());
    }
  }
}

TEST(ModulesStillToCome, WithoutASectionGiveNone) {
  const TavPlugin::Data::JsonLiteDB::JsonLiteDB db;
  for (const StubCase& stub : kStubs) {
    const auto module = stub.make();
    // ModBag is a number here, not an object, so there is no section to keep.
    module->Init(db, JObject::Parse(R"({"ModBag": 5})"), [] {});
    EXPECT_EQ(module->ToJsonValue(), nullptr) << stub.key;
  }
}

}  // namespace
}  // namespace GameClient
