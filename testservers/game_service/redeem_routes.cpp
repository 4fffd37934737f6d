// Redeem codes: Client.UseRedeemCode answers what <root>/redeem.json says for the code, read at
// every request so a test can change it between two taps:
//   {"<code>": <reply body>}
// An object is sent as the whole body (so {"P": [["coin", 100]]} or {"E": "used"}); a text is
// sent as it stands, JSON or not, for garbled answers. An unknown code, or no file, answers
// {"E": "no such code"}. The requests themselves are in the server's log.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "router.h"

namespace TestServers {

using namespace TavPlugin::Data::Json;
namespace fs = std::filesystem;

namespace {

JObjectPtr ReadCodes(const fs::path& root) {
  if (root.empty()) return MakeToken<JObject>();
  std::ifstream in(root / "redeem.json", std::ios::binary);
  if (!in) return MakeToken<JObject>();
  std::ostringstream text;
  text << in.rdbuf();
  return JObject::OptParse(text.str(), MakeToken<JObject>());
}

}  // namespace

void RegisterRedeemRoutes(Router& router, RouteContext& context) {
  const fs::path root = context.root;
  router.Add("/api/client/useredeemcode", [root](const Request& request) {
    const JObjectPtr body = JObject::OptParse(request.body, nullptr);
    const JObjectPtr p = body ? (*body)["P"]->GetObject() : nullptr;
    const std::string code = p ? (*p)["code"]->OptString() : std::string();
    const JTokenPtr answer = (*ReadCodes(root))[code];
    if (answer->IsObject()) return Reply::Json(answer->ToString());
    if (answer->IsString()) return Reply::Json(answer->OptString());
    return Reply::Json(R"({"E":"no such code"})");
  });
}

}  // namespace TestServers
