#pragma once
// Scripted behaviours: for each path, a queue of entries; each request takes the next one and
// the last one repeats. A script is a JSON object whose member names are paths ("/api/x/y") or
// game-service actions ("X.Y", sent to /api/x/y), each holding one entry or an array of them.
//
// An entry is an object; its members combine, in this order:
//   "delayMs": n          wait first (slow server)
//   "hang": true          hold the request until POST /_control/release
//   "drop": true          close the connection without an answer, the route not run
//   "status": n           answer that status (body "body", or a short text), the route not run
//   "error": "text"       answer {"E": "text"}, the route not run
//   "raw": "text"         answer 200 with that text as text/html, the route not run
//   "reply": json         the route runs (records are stored), its answer is {"P": json}
//   "storeThenDrop": true the route runs, then the connection closes without the answer
//   "wrongDigest": true   one byte of the answer's body is changed
//   "truncated": true     only half the body is sent under the full Content-Length
// An empty entry {} lets the route answer as it would without a script.

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/json/json.h"

namespace TestServers {

class Behaviours {
 public:
  // Replaces every queue. False, with nothing changed, when the text is no such object.
  bool Load(std::string_view scriptText, std::string& error);

  // The next entry for the path; an empty object when none is scripted.
  TavPlugin::Data::Json::JObjectPtr Next(const std::string& path);

  // "Report.Upload" -> "/api/report/upload"; a path stays as it is.
  static std::string PathOf(std::string_view key);

 private:
  struct Queue {
    std::vector<TavPlugin::Data::Json::JObjectPtr> entries;
    std::size_t next = 0;
  };
  std::mutex mutex_;
  std::map<std::string, Queue> queues_;
};

}  // namespace TestServers
