/*
 * Turns the exception being handled, or one stored in an exception_ptr, into text by rethrowing
 * it, and writes the log line SafeInvoke relies on.
 */
#include "engine/safe_invoke.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/log.h"

namespace Engine {

std::string CurrentExceptionText() {
  try {
    // A bare throw with no exception being handled ends the program through std::terminate.
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

std::string ExceptionText(const std::exception_ptr& error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (...) {
    return CurrentExceptionText();
  }
}

void LogCurrentException(std::string_view context) {
  Log::Error("[Engine] Exception in {}: {}", context, CurrentExceptionText());
}

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so std::free must release it.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  if (status != 0 || !demangled) return type.name();
  return demangled.get();
}

}  // namespace Engine
