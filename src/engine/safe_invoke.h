#pragma once
// The engine's exception boundary. Every callback the engine makes into game code (life-cycle
// callbacks, routine steps, delayed calls, event handlers, web answers) runs inside one, so an
// exception thrown by one piece of game code is logged and the frame carries on.

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace Engine {

// The text of the exception being handled ("unknown exception" for a non-std one). Only inside a
// catch block.
std::string CurrentExceptionText();

// The text of a stored exception, as CurrentExceptionText gives it; empty for a null one.
std::string ExceptionText(const std::exception_ptr& error);

// Logs the exception being handled as "[Engine] Exception in <context>: <what>". Only inside a
// catch block.
void LogCurrentException(std::string_view context);

// A readable (demangled) name of a type, for log lines.
std::string TypeName(const std::type_info& type);

// Runs f; an exception it throws is logged with the context (for example "Update of Player on
// 'Hero'") and swallowed. Returns false when f threw.
template <typename F>
bool SafeInvoke(std::string_view context, F&& f) {
  try {
    std::forward<F>(f)();
    return true;
  } catch (...) {
    LogCurrentException(context);
    return false;
  }
}

}  // namespace Engine
