#pragma once
// UTF-8 to code points for text layout. Texts come from files and the network, so broken bytes
// are expected input, not a programming error: each malformed sequence (a stray continuation
// byte, a truncated sequence, an overlong form, a surrogate, a value above U+10FFFF) becomes one
// U+FFFD and the call logs one warning naming where the first one was.

#include <string>
#include <string_view>

namespace Engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace Engine
