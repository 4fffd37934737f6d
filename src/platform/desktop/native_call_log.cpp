/*
 * Turns a native call into one line of log text, masking by member name and by address on the way.
 * DescribeCall joins the arguments, and DescribeArg picks a text form by each argument's type,
 * handing strings on to DescribeText. That function tells addresses, JSON objects and other text
 * apart; for an object, Redact and Redacted call each other to walk down the parsed tree.
 * IsSecretName decides for JSON members and NativeMap entries alike.
 */
#include "platform/desktop/native_call_log.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/web/web_url.h"
#include "foundation/json/j_array.h"
#include "foundation/json/j_object.h"
#include "foundation/json/j_token.h"

namespace Platform::Desktop {
namespace {

using TavPlugin::Data::Json::JObject;
using TavPlugin::Data::Json::JToken;
using TavPlugin::Data::Json::JTokenPtr;

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool LooksLikeUrl(std::string_view text) {
  const std::string lower = Lower(text.substr(0, 8));
  return lower.starts_with("http://") || lower.starts_with("https://");
}

// Replaces secret members and query values of addresses in place, at every depth.
void Redact(JToken& token);

// An address comes back as a new token, so the caller must store the result; any other value is
// edited in place and returned as the same pointer.
JTokenPtr Redacted(const JTokenPtr& value) {
  if (value->IsString() && LooksLikeUrl(value->AsString()))
    return JToken::Create(Engine::UrlForLog(value->AsString()));
  Redact(*value);
  return value;
}

void Redact(JToken& token) {
  if (const auto object = token.GetObject()) {
    for (const std::string& key : object->Keys()) {
      // The name is tested before the value, so a whole subtree can go: {"token":{"a":1}} becomes
      // {"token":"*"}.
      if (IsSecretName(key)) {
        object->Set(key, "*");
      } else {
        object->Set(key, Redacted((*object)[key]));
      }
    }
  } else if (const auto array = token.GetArray()) {
    for (int i = 0; i < array->Count(); ++i)
      array->Set(i, Redacted((*array)[i]));
  }
}

std::string Quote(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string DescribeArg(const NativeArg& arg) {
  return std::visit(
      [](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return DescribeText(value);
        } else if constexpr (std::is_same_v<T, bool>) {
          return value ? "true" : "false";
        } else if constexpr (std::is_same_v<T, NativeMap>) {
          std::string text = "{";
          for (const auto& [key, entry] : value) {
            // A size above 1 means an entry already follows the brace, since each entry adds at
            // least ": ".
            if (text.size() > 1) text += ", ";
            text += key + ": ";
            if (IsSecretName(key)) {
              text += "*";
            } else if (const auto* number = std::get_if<double>(&entry)) {
              text += fmt::format("{}", *number);
            } else {
              // An entry that is not a double must hold a string here, or std::get throws.
              text += DescribeText(std::get<std::string>(entry));
            }
          }
          return text + "}";
        } else if constexpr (std::is_same_v<T, std::shared_ptr<NativeCallbacks>>) {
          return "<callbacks>";
        } else {
          return fmt::format("{}", value);
        }
      },
      arg);
}

}  // namespace

bool IsSecretName(std::string_view name) {
  // Keep the words in lower case, as they are compared with a lowered name, and the array size
  // equal to their count: a spare element would be an empty view, which is found in every name.
  static constexpr std::array<std::string_view, 9> kWords = {"password", "pwd",  "pass", "token", "secret",
                                                             "session",  "auth", "card", "cookie"};
  const std::string lower = Lower(name);
  // A word matches anywhere in the name, so "accessToken" is masked and so is "author".
  return std::any_of(kWords.begin(), kWords.end(),
                     [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

std::string DescribeText(std::string_view text) {
  if (LooksLikeUrl(text)) return Quote(Engine::UrlForLog(text));
  if (!text.empty() && text.front() == '{') {
    const JTokenPtr token = JToken::OptParse(text);
    if (token && token->IsObject()) {
      // The token was parsed for this call, so redacting it in place leaves the caller's text
      // untouched.
      Redact(*token);
      return token->ToString();
    }
  }
  return Quote(text);
}

std::string DescribeCall(std::string_view method, const NativeArgs& args) {
  std::string text(method);
  text += '(';
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) text += ", ";
    text += DescribeArg(args[i]);
  }
  text += ')';
  return text;
}

}  // namespace Platform::Desktop
