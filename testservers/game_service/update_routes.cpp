// The hot update's side: the update check and the patch files.
//
// Patch files lie in <root>/patch/ and are served at GET /patch/<name> (the name percent-
// encoded, any query ignored). <root>/update.json is the "P" the check answers, read at every
// check so that a test can change it between two:
//   - each entry of "Patches" gets the "MD5" and "Size" of its file unless it states them (an
//     entry's own "MD5", even an empty one, stays: deletions, wrong digests and hostile names
//     are written this way);
//   - "URL" is this server's /patch/{0}?v={1} unless it is given;
//   - a "Type" 2 answer goes to a client already at its "PatchVersion" (the request's
//     "patchVersion") as "Type" 0 with the same patches, as a server with nothing newer does;
//     the client then verifies its files against them.
// Without update.json every file of the folder is a patch of version 1 at level 1. The counters
// "updateChecks" (each request's "P") and "patchFetches" ("<name>?<query>") show what came.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/security/md5_util.h"
#include "router.h"

namespace TestServers {

using namespace TavPlugin::Data::Json;
namespace fs = std::filesystem;

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent-decoding; "+" is a blank only in form fields.
std::string Decoded(std::string_view text, bool form) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else if (form && text[i] == '+') {
      out += ' ';
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string FormField(std::string_view body, std::string_view name) {
  std::size_t start = 0;
  while (start <= body.size()) {
    std::size_t end = body.find('&', start);
    if (end == std::string_view::npos) end = body.size();
    std::string_view pair = body.substr(start, end - start);
    const std::size_t equals = pair.find('=');
    if (Decoded(pair.substr(0, equals), true) == name)
      return equals == std::string_view::npos ? std::string() : Decoded(pair.substr(equals + 1), true);
    start = end + 1;
  }
  return {};
}

// One plain file name: whatever a client asks for, nothing outside the folder is read.
bool IsFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

JObjectPtr Skeleton(const fs::path& folder, const fs::path& root) {
  if (const std::optional<std::string> text = ReadFile(root / "update.json"))
    return JObject::OptParse(*text, nullptr);
  auto p = MakeToken<JObject>();
  p->Set("Type", 2);
  p->Set("PatchVersion", 1);
  auto patches = MakeToken<JObject>();
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    auto patch = MakeToken<JObject>();
    patch->Set("Version", 1);
    patches->Set(it->path().filename().string(), patch);
  }
  p->Set("Patches", patches);
  return p;
}

}  // namespace

void RegisterUpdateRoutes(Router& router, RouteContext& context) {
  ServerState& state = context.state;
  state.Update([](JObject& counters) {
    counters.Set("updateChecks", MakeToken<JArray>());
    counters.Set("patchFetches", MakeToken<JArray>());
  });
  const fs::path root = context.root;
  const fs::path folder = root / "patch";

  router.Add("/api/update/check", [&state, root, folder](const Request& request) {
    const JObjectPtr asked = JObject::OptParse(FormField(request.body, "P"), MakeToken<JObject>());
    state.Update([&](JObject& counters) { counters["updateChecks"]->AsArray()->Add(asked); });
    const JObjectPtr p = root.empty() ? nullptr : Skeleton(folder, root);
    if (p == nullptr) return Reply::Text(500, "no readable update.json");
    if (!p->Contains("URL"))
      p->Set("URL", "http://" + request.Header("Host").value_or("127.0.0.1") + "/patch/{0}?v={1}");
    if ((*p)["Type"]->OptInt() == 2 && (*asked)["patchVersion"]->OptInt() >= (*p)["PatchVersion"]->OptInt())
      p->Set("Type", 0);
    if (const JObjectPtr patches = (*p)["Patches"]->OptObject(nullptr)) {
      for (const JObjectMember& member : patches->Members()) {
        const JObjectPtr patch = member.value->OptObject(nullptr);
        if (patch == nullptr || patch->Contains("MD5")) continue;
        const std::optional<std::string> bytes =
            IsFileName(member.key) ? ReadFile(folder / member.key) : std::nullopt;
        if (!bytes) continue;
        patch->Set("MD5", TavPlugin::Security::MD5Util::GetMD5(*bytes));
        if (!patch->Contains("Size")) patch->Set("Size", static_cast<std::int64_t>(bytes->size()));
      }
    }
    auto body = MakeToken<JObject>();
    body->Set("P", p);
    return Reply::Json(body->ToString());
  });

  router.AddPrefix("/patch/", [&state, folder](const Request& request) {
    const std::string name = Decoded(std::string_view(request.path).substr(7), false);
    state.Update(
        [&](JObject& counters) { counters["patchFetches"]->AsArray()->Add(name + "?" + request.query); });
    const std::optional<std::string> bytes = IsFileName(name) ? ReadFile(folder / name) : std::nullopt;
    if (!bytes) return Reply::Text(404, "no such patch");
    return Reply{200, "application/octet-stream", *bytes};
  });
}

}  // namespace TestServers
