#pragma once
// One HTTP request as the routes see it, and the answer they give.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TestServers {

struct Request {
  std::string method;
  // Without the query.
  std::string path;
  std::string query;
  // In arrival order; names as sent.
  std::vector<std::pair<std::string, std::string>> headers;
  // After raw inflation when the request said "Content-Encoding: deflate".
  std::string body;

  // The first header of that name, compared without case.
  std::optional<std::string> Header(std::string_view name) const;
};

struct Reply {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;

  static Reply Json(std::string text) { return {200, "application/json", std::move(text)}; }
  static Reply Text(int status, std::string text) { return {status, "text/plain", std::move(text)}; }
};

}  // namespace TestServers
