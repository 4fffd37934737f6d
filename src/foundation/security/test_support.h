#pragma once
// Helpers for this folder's tests only: hex byte literals, a scratch folder, and isolation from
// the key material and environment of the machine running the tests.

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/testing/temporary_folder.h"
#include "foundation/security/bytes.h"
#include "foundation/security/cipher_keys.h"

namespace TavPlugin::Security::Testing {

// "6bc1 be e2" -> {0x6b, 0xc1, 0xbe, 0xe2}; blanks are for reading only.
inline Bytes FromHex(std::string_view hex) {
  Bytes bytes;
  int high = -1;
  for (char c : hex) {
    if (c == ' ') continue;
    int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
    if (high < 0) {
      high = digit;
    } else {
      bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
      high = -1;
    }
  }
  return bytes;
}

inline Bytes BytesOf(std::string_view text) {
  ByteView view = AsBytes(text);
  return Bytes(view.begin(), view.end());
}

// A fresh folder for one test, removed with everything in it when the test ends.
using ScratchFolder = Engine::Testing::TemporaryFolder;

// Sets or unsets environment variables for one test and puts the old values back afterwards.
class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ~ScopedEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        ::unsetenv(it->first.c_str());
      }
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  void Set(const std::string& name, const std::string& value) {
    Save(name);
    ::setenv(name.c_str(), value.c_str(), 1);
  }
  void Unset(const std::string& name) {
    Save(name);
    ::unsetenv(name.c_str());
  }

 private:
  void Save(const std::string& name) {
    const char* old = std::getenv(name.c_str());
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// No key material from anywhere but what the test sets: the environment variables and the
// resources folder are cleared for the test's lifetime, and so is anything set before.
class IsolatedKeys {
 public:
  IsolatedKeys() {
    for (const char* name :
         {"GAME_AES_KEY", "GAME_AES_IV", "GAME_DES_KEY", "GAME_DES_IV", "GAME_RESOURCES_DIR"}) {
      environment.Unset(name);
    }
    Reset();
  }
  ~IsolatedKeys() { Reset(); }
  IsolatedKeys(const IsolatedKeys&) = delete;
  IsolatedKeys& operator=(const IsolatedKeys&) = delete;

  ScopedEnvironment environment;

 private:
  static void Reset() {
    CipherKeys::ClearDefaultKeys();
    CipherKeys::SetResourcesDir({});
  }
};

}  // namespace TavPlugin::Security::Testing
