#pragma once
// The fields of an HTML form, sent as the body of a POST (WebRequest::Post).
//
// The body is "application/x-www-form-urlencoded": name=value pairs in the order they were added,
// joined by "&", names and values percent-escaped (a space becomes "%20", never "+").

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class WebForm {
 public:
  // Adds one field; a name may repeat and every copy is sent. An empty name is logged and ignored,
  // since no server can read such a field back.
  void AddField(std::string name, std::string value);
  // Sent as decimal text.
  void AddField(std::string name, std::int64_t value);

  // The encoded body, "a=1&b=x%20y".
  std::string Data() const;
  // The headers the body needs: Content-Type "application/x-www-form-urlencoded".
  std::map<std::string, std::string> Headers() const;

  bool Empty() const { return fields_.empty(); }

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace Engine
