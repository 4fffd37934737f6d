#pragma once
// The log line of one native call: the method and its arguments, with what may be a secret taken
// out. Texts that are JSON objects lose the values of members whose names speak of secrets
// (password, pwd, token, secret, session, auth, card, ...) at any depth; web addresses lose their
// query values and user information (Engine::UrlForLog).

#include <string>
#include <string_view>

#include "platform/native_bridge.h"

namespace Platform::Desktop {

// "order({\"storeID\":\"coins_1\",\"token\":\"*\"}, 7)"
std::string DescribeCall(std::string_view method, const NativeArgs& args);

// One text argument as the log shows it (quoted).
std::string DescribeText(std::string_view text);

// True for a member name that may hold a secret.
bool IsSecretName(std::string_view name);

}  // namespace Platform::Desktop
