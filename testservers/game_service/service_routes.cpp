// The game-service actions. Uploads are stored record by record, and a record seen before
// (same type, session, time and account) counts as a duplicate: the reliability tests read
// "records", "duplicates" and "batches" from /_control/state.

#include <memory>
#include <set>
#include <string>

#include "router.h"

namespace TestServers {

using namespace TavPlugin::Data::Json;

namespace {

std::string RecordKey(const JToken& record) {
  return record["type"]->OptString() + "|" + record["sid"]->OptString() + "|" +
         std::to_string(record["time"]->OptLong()) + "|" + record["uid"]->OptString();
}

Reply Answer(const JTokenPtr& p) {
  auto body = MakeToken<JObject>();
  body->Set("P", p);
  return Reply::Json(body->ToString());
}

Reply ErrorAnswer(std::string_view text) {
  auto body = MakeToken<JObject>();
  body->Set("E", text);
  return Reply::Json(body->ToString());
}

}  // namespace

void RegisterServiceRoutes(Router& router, RouteContext& context) {
  ServerState& state = context.state;
  state.Update([](JObject& counters) {
    counters.Set("uploads", 0);
    counters.Set("records", 0);
    counters.Set("duplicates", 0);
    counters.Set("batches", MakeToken<JArray>());
    counters.Set("received", MakeToken<JArray>());
    counters.Set("alive", 0);
  });
  auto seen = std::make_shared<std::set<std::string>>();

  router.Add("/api/report/upload", [&state, seen](const Request& request) {
    JObjectPtr body = JObject::OptParse(request.body, nullptr);
    JArrayPtr logs = body ? body->Get("P.logs")->GetArray() : nullptr;
    if (!logs) return ErrorAnswer("upload without P.logs");
    state.Update([&](JObject& counters) {
      int duplicates = 0;
      auto received = counters["received"]->AsArray();
      for (int i = 0; i < logs->Count(); ++i) {
        JTokenPtr record = (*logs)[i];
        if (!seen->insert(RecordKey(*record)).second) ++duplicates;
        received->Add(record);
      }
      counters.Set("uploads", counters["uploads"]->OptInt() + 1);
      counters.Set("records", counters["records"]->OptInt() + logs->Count());
      counters.Set("duplicates", counters["duplicates"]->OptInt() + duplicates);
      counters["batches"]->AsArray()->Add(logs->Count());
    });
    return Answer(MakeToken<JObject>());
  });

  router.Add("/api/report/alive", [&state](const Request&) {
    state.Update([](JObject& counters) { counters.Set("alive", counters["alive"]->OptInt() + 1); });
    return Answer(MakeToken<JObject>());
  });

  // Every other action answers an empty "P" unless a script says otherwise.
  router.AddPrefix("/api/", [](const Request&) { return Answer(MakeToken<JObject>()); });
}

}  // namespace TestServers
