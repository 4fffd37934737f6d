#pragma once
// One request to the game-service backend: POST {base}/api/{action, lower-cased, "." as "/"}
// with the JSON text {"P": p} compressed as a raw deflate stream (no zlib header, even though
// the header says "Content-Encoding: deflate"). The answer is {"E": text} or {"P": any}.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/j_object.h"

namespace TavPlugin::VantorCenter {

struct ApiAnswer {
  enum class Kind {
    // The answer's "P" (a JNone when it had none).
    Reply,
    // {"E": text}.
    ServerError,
    // 200, but no JSON object: a proxy's page, a cut-off body.
    FormatError,
    // No answer, an HTTP failure status, a time-out, or no backend configured.
    NetworkError,
  };
  Kind kind = Kind::NetworkError;
  // The failure text of NetworkError and the "E" text of ServerError.
  std::string text;
  Data::Json::JTokenPtr ret;
};

class VantorRequest {
 public:
  using Completion = std::function<void(const ApiAnswer&)>;

  // "Report.Upload" -> "/api/report/upload".
  static std::string PathOf(std::string_view action);

  // Sends at once; the completion runs once, on the main thread from the default web request
  // pump (also for a failure found at once, except "not configured", which answers inside the
  // call). An exception from the completion is logged and goes no further. Ends after
  // timeoutSeconds as a NetworkError (0: no limit).
  static void Send(std::string_view action, const Data::Json::JObjectPtr& p, double timeoutSeconds,
                   Completion completion);

  // Requests still waiting for their answer.
  static std::size_t InFlight();
  // Drops every request still waiting, without completions (tests).
  static void CancelAll();
};

}  // namespace TavPlugin::VantorCenter
