/*
 * Collects form fields in order and encodes them into a POST body, built afresh on each Data call.
 */
#include "engine/web/web_form.h"

#include "engine/log.h"
#include "engine/web/web_url.h"

namespace Engine {

void WebForm::AddField(std::string name, std::string value) {
  if (name.empty()) {
    Log::Warning("[WebForm] Field without a name ignored");
    return;
  }
  fields_.emplace_back(std::move(name), std::move(value));
}

void WebForm::AddField(std::string name, std::int64_t value) {
  AddField(std::move(name), std::to_string(value));
}

std::string WebForm::Data() const {
  std::string body;
  for (const auto& [name, value] : fields_) {
    // The first pair leaves at least "=" in body, so each later pair gets its "&" and none leads
    // or trails.
    if (!body.empty()) body += '&';
    body += EscapeUrl(name);
    body += '=';
    body += EscapeUrl(value);
  }
  return body;
}

std::map<std::string, std::string> WebForm::Headers() const {
  return {{"Content-Type", "application/x-www-form-urlencoded"}};
}

}  // namespace Engine
