/*
 * Delivers each log line to stderr, when its level is high enough, and to the installed sinks. One
 * process-wide registry holds the sinks and the console level behind a mutex, and Write copies
 * both out before it calls anything. LogCapture builds on this: its constructor installs a sink
 * that appends to separately locked state, and its destructor removes that sink.
 */
#include "engine/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace Engine {
namespace {

// The mutex guards the other fields. Ids count up from 1 and are not reused after a removal.
struct Registry {
  std::mutex mutex;
  std::vector<std::pair<int, LogSink>> sinks;
  int nextId = 1;
  LogLevel consoleLevel = LogLevel::Info;
};

Registry& GetRegistry() {
  // Built on first use, so code that logs during static initialization finds it ready.
  static Registry registry;
  return registry;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "D";
    case LogLevel::Info:
      return "I";
    case LogLevel::Warning:
      return "W";
    case LogLevel::Error:
      return "E";
  }
  // Reached only by a value cast from outside the enum.
  return "?";
}

}  // namespace

namespace Log {

void Write(LogLevel level, std::string_view text) {
  Registry& registry = GetRegistry();
  std::vector<LogSink> sinks;
  LogLevel consoleLevel;
  {
    std::lock_guard lock(registry.mutex);
    consoleLevel = registry.consoleLevel;
    sinks.reserve(registry.sinks.size());
    for (auto& entry : registry.sinks)
      sinks.push_back(entry.second);
  }
  // Relies on the enum's ascending order: at the default Info, a Debug line skips stderr but still
  // goes to the sinks.
  if (level >= consoleLevel) {
    // A string_view need not end in a NUL, so the length is passed as the precision.
    std::fprintf(stderr, "%s %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
  }
  // Sinks run outside the lock so that one may log or remove itself.
  LogLine line{level, std::string(text)};
  // These are copies, so a sink removed by another thread meanwhile may still receive this line.
  for (auto& sink : sinks)
    sink(line);
}

void SetConsoleLevel(LogLevel level) {
  Registry& registry = GetRegistry();
  std::lock_guard lock(registry.mutex);
  registry.consoleLevel = level;
}

int AddSink(LogSink sink) {
  Registry& registry = GetRegistry();
  std::lock_guard lock(registry.mutex);
  int id = registry.nextId++;
  registry.sinks.emplace_back(id, std::move(sink));
  return id;
}

void RemoveSink(int id) {
  Registry& registry = GetRegistry();
  std::lock_guard lock(registry.mutex);
  // An unknown or already removed id matches nothing and changes nothing.
  std::erase_if(registry.sinks, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace Log

struct LogCapture::State {
  mutable std::mutex mutex;
  std::vector<LogLine> lines;
};

LogCapture::LogCapture() : state_(std::make_shared<State>()) {
  // A copy of the sink may still be running in Write after the capture is destroyed; the weak
  // pointer then fails to lock and the line is dropped.
  std::weak_ptr<State> weak = state_;
  sinkId_ = Log::AddSink([weak](const LogLine& line) {
    if (auto state = weak.lock()) {
      std::lock_guard lock(state->mutex);
      state->lines.push_back(line);
    }
  });
}

LogCapture::~LogCapture() {
  Log::RemoveSink(sinkId_);
}

// Returns a copy, because a reference would be read outside the lock while other threads append.
std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(state_->mutex);
  return state_->lines;
}

bool LogCapture::Contains(std::string_view text) const {
  std::lock_guard lock(state_->mutex);
  for (const auto& line : state_->lines) {
    if (line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

void LogCapture::Clear() {
  std::lock_guard lock(state_->mutex);
  state_->lines.clear();
}

}  // namespace Engine
