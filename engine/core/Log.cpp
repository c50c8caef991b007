#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>

namespace engine {
namespace {

struct LogState {
  LogLevel minLevel = LogLevel::Info;
  bool console = true;
  std::ofstream file;
  std::map<std::uint64_t, Log::Sink> sinks;
  std::uint64_t nextSink = 1;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

std::string Timestamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  if (level < state.minLevel) return;
  if (state.console) std::cerr << '[' << LevelName(level) << "] " << message << '\n';
  if (state.file.is_open()) {
    state.file << Timestamp() << " [" << LevelName(level) << "] " << message << '\n';
    state.file.flush();
  }
  // A sink may remove itself while it runs, so walk a copy of the ids.
  std::vector<std::uint64_t> ids;
  ids.reserve(state.sinks.size());
  for (const auto& [id, sink] : state.sinks) ids.push_back(id);
  for (const std::uint64_t id : ids) {
    auto it = state.sinks.find(id);
    if (it != state.sinks.end()) it->second(level, message);
  }
}

void Log::SetMinLevel(LogLevel level) { State().minLevel = level; }
LogLevel Log::MinLevel() { return State().minLevel; }
void Log::SetConsole(bool enabled) { State().console = enabled; }

void Log::SetFile(const std::filesystem::path& path) {
  LogState& state = State();
  if (state.file.is_open()) state.file.close();
  if (path.empty()) return;
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  state.file.open(path, std::ios::app);
  if (!state.file.is_open()) Error("log: cannot open log file ", path.string());
}

std::uint64_t Log::AddSink(Sink sink) {
  LogState& state = State();
  const std::uint64_t id = state.nextSink++;
  state.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(std::uint64_t id) { State().sinks.erase(id); }

LogCapture::LogCapture()
    : _sink(Log::AddSink([this](LogLevel level, std::string_view line) {
        _lines.emplace_back(line);
        _levels.push_back(level);
      })) {}

LogCapture::~LogCapture() { Log::RemoveSink(_sink); }

bool LogCapture::Contains(std::string_view fragment) const {
  for (const std::string& line : _lines)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

std::size_t LogCapture::Count(LogLevel atLeast) const {
  std::size_t count = 0;
  for (const LogLevel level : _levels)
    if (level >= atLeast) ++count;
  return count;
}

void LogCapture::Clear() {
  _lines.clear();
  _levels.clear();
}

}  // namespace engine
