#pragma once
// The engine's log. Every line has a level and usually a bracketed tag at its start
// ("[Save Data] ..."), which callers write into the message themselves, as the game's texts do.
// Lines go to stderr and to any sinks that are installed; tests install a sink to read them.

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogLine {
  LogLevel level;
  std::string text;
};

using LogSink = std::function<void(const LogLine&)>;

namespace Log {

// Writes one line. Thread-safe: the websocket threads may log too.
void Write(LogLevel level, std::string_view text);

inline void Debug(std::string_view text) {
  Write(LogLevel::Debug, text);
}
inline void Info(std::string_view text) {
  Write(LogLevel::Info, text);
}
inline void Warning(std::string_view text) {
  Write(LogLevel::Warning, text);
}
inline void Error(std::string_view text) {
  Write(LogLevel::Error, text);
}

template <typename... Args>
void Info(fmt::format_string<Args...> fmt, Args&&... args) {
  Write(LogLevel::Info, fmt::format(fmt, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(fmt::format_string<Args...> fmt, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(fmt, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> fmt, Args&&... args) {
  Write(LogLevel::Error, fmt::format(fmt, std::forward<Args>(args)...));
}

// Lines below this level are dropped before reaching stderr (sinks still see everything).
void SetConsoleLevel(LogLevel level);

// Installs a sink; the returned id removes it again.
int AddSink(LogSink sink);
void RemoveSink(int id);

}  // namespace Log

// Collects every line logged while it lives; the tests' way to check what was logged.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  // True when some captured line contains the text.
  bool Contains(std::string_view text) const;
  void Clear();

 private:
  struct State;
  std::shared_ptr<State> state_;
  int sinkId_;
};

}  // namespace Engine
