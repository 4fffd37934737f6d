// Files under --root, for GET: the patch downloads. A path that would leave the root is
// refused, so a test can hand the stand-in hostile names without it reading outside.

#include <fstream>
#include <sstream>

#include "router.h"

namespace TestServers {

namespace {

bool StaysInside(const std::string& relative) {
  if (relative.empty()) return false;
  std::size_t start = 0;
  while (start <= relative.size()) {
    std::size_t end = relative.find('/', start);
    if (end == std::string::npos) end = relative.size();
    std::string_view segment(relative.data() + start, end - start);
    if (segment.empty() || segment == "." || segment == ".." ||
        segment.find('\\') != std::string_view::npos) {
      return false;
    }
    start = end + 1;
  }
  return true;
}

}  // namespace

void RegisterFileRoutes(Router& router, RouteContext& context) {
  if (context.root.empty()) return;
  std::filesystem::path root = context.root;
  router.AddPrefix("/", [root](const Request& request) {
    if (request.method != "GET") return Reply::Text(405, "only GET serves files");
    std::string relative = request.path.substr(1);
    if (!StaysInside(relative)) return Reply::Text(404, "no such file");
    std::filesystem::path file = root / relative;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return Reply::Text(404, "no such file");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return Reply{200, "application/octet-stream", bytes.str()};
  });
}

}  // namespace TestServers
