#pragma once
// NativeBridge: the game's one road to the native side of the device, shaped like the phone's
// Java bridge so the game code is the same on every platform. The native side names its own
// methods: getFunc turns a function id into the name of the method to call, and Call runs a method
// by that name with a list of arguments in the phone's argument forms. Answers do not come back
// from Call: the native side calls the NativeCallbacks it was given by "setCallback", with the
// callback id the game passed ("onCallback"), or raises a named event ("onEvent").
//
// The Android build puts a JNI-backed bridge behind this interface; the desktop build uses
// Platform::Desktop::DesktopNativeSide.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

// The callback interface the native side answers through. It may call from any thread.
class NativeCallbacks {
 public:
  virtual ~NativeCallbacks() = default;
  // The one answer to a call that carried callback id `id`; content is JSON text.
  virtual void onCallback(int id, const std::string& content) = 0;
  // A named event ("Config.Update", "IAP.Update", "IAP.Result", "User.Logout"); content is JSON text.
  virtual void onEvent(const std::string& evt, const std::string& content) = 0;
};

// A statistics parameter map as the phone's HashMap holds it: text keys, text or number values.
using NativeMapValue = std::variant<std::string, double>;
using NativeMap = std::vector<std::pair<std::string, NativeMapValue>>;

// One argument in the phone's forms: texts (JSON objects go as their compact text), a callback id
// as an int (-1: no callback), boxed int, long and boolean, a parameter map, the callback proxy.
using NativeArg =
    std::variant<std::string, std::int32_t, std::int64_t, bool, NativeMap, std::shared_ptr<NativeCallbacks>>;
using NativeArgs = std::vector<NativeArg>;

// What a method gives back at once: nothing (void), a text or a boolean.
using NativeResult = std::variant<std::monostate, std::string, bool>;

class NativeBridge {
 public:
  virtual ~NativeBridge() = default;

  // Called once, before the first call of the process (the phone's activity "loadAll").
  virtual void loadAll() = 0;
  // The name of the method behind a function id; empty when this side has none.
  virtual std::string getFunc(int id) const = 0;
  // Runs the named method. A name this side does not know throws std::invalid_argument; arguments
  // of the wrong kind or count throw std::invalid_argument too, as the phone's reflection would.
  virtual NativeResult Call(std::string_view method, const NativeArgs& args) = 0;
};

}  // namespace Platform
