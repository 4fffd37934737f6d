#pragma once
// The checks the account dialog runs on what the player typed, before anything is sent. They
// work on code points of the UTF-8 text, so the Chinese name ranges mean characters, not bytes.
//
//   user name   ^[a-zA-Z0-9_]{6,16}$
//   password    ^[A-Za-z0-9+=\-_.,<>?]{6,16}$   ("-" is one of the characters, not a range)
//   real name   ^[\u4E00-\u9FA5\uF900-\uFA2D·s]{2,20}$
//               (the Latin "s" is in the class as the service has it; it lets "s" through)
//   identity    18 digits: [1-9]\d{5}(18|19|[23]\d)\d{2}(0[1-9]|1[0-2])([0-2][1-9]|10|20|30|31)\d{3}[0-9Xx]
//               15 digits: [1-9]\d{5}\d{2}(0[1-9]|1[0-2])([0-2][1-9]|10|20|30|31)\d{3}

#include <string_view>

namespace GameClient::Services::RuvoPassPatterns {

bool IsUserName(std::string_view text);
bool IsPassword(std::string_view text);
bool IsRealName(std::string_view text);
bool IsIdentityNumber(std::string_view text);

}  // namespace GameClient::Services::RuvoPassPatterns
