/*
 * Filters log lines by level and sends them to standard error, a size-capped file and registered
 * sinks. One shared LogState holds the settings, the open file and the sinks. Log::Write drops
 * lines below the minimum level, shortens overlong ones, then serves console, file and sinks in
 * that order. LogCapture is itself a sink, registered for as long as the object lives.
 */
#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>

namespace engine {
namespace {

// fileBytes is a running count, so no write has to ask the file system for the size. Sink ids
// start at 1 and only go up.
struct LogState {
  LogLevel minLevel = LogLevel::Info;
  bool console = true;
  std::ofstream file;
  std::filesystem::path filePath;
  std::uintmax_t fileBytes = 0;
  std::map<std::uint64_t, Log::Sink> sinks;
  std::uint64_t nextSink = 1;
};

// Built on first use, so logging also works from another file's static initialiser.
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

// Where a text may be cut without splitting a UTF-8 sequence: at most `limit` bytes.
std::size_t CutAt(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text.size();
  // text[cut] is the first byte dropped; while it is a continuation byte the cut moves back. With
  // limit 80 and a two-byte character at 79 and 80, the cut becomes 79.
  std::size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

void OpenFile(LogState& state) {
  state.file.open(state.filePath, std::ios::app);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(state.filePath, error);
  // Counts what an earlier run left in the file, since it is opened for appending; an unreadable
  // size counts as 0.
  state.fileBytes = error ? 0 : size;
}

// The full file becomes "<name>.1" and a fresh one is begun, so the log never holds
// more than two files' worth.
void RotateFile(LogState& state) {
  // Must be closed first: opening a stream that is already open fails.
  state.file.close();
  std::filesystem::path older = state.filePath;
  older += ".1";
  std::error_code ignored;
  std::filesystem::rename(state.filePath, older, ignored);
  OpenFile(state);
}

void WriteToFile(LogState& state, LogLevel level, std::string_view message) {
  std::string line = Timestamp();
  line.append(" [").append(LevelName(level)).append("] ").append(message).push_back('\n');
  // Rotates before the write that would pass the cap: at 4194300 bytes, a 40-byte line starts the
  // fresh file. An empty file is never rotated.
  if (state.fileBytes > 0 && state.fileBytes + line.size() > Log::kMaxFileBytes) RotateFile(state);
  // The reopen after a rotation may have failed.
  if (!state.file.is_open()) return;
  state.file << line;
  state.file.flush();
  state.fileBytes += line.size();
}

}  // namespace

std::string Log::Quote(std::string_view outside) {
  const std::size_t cut = CutAt(outside, kQuoteBytes);
  std::string quoted = "\"";
  for (const char c : outside.substr(0, cut)) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass unchanged, which keeps UTF-8 text readable.
    quoted.push_back(byte < 0x20 || byte == 0x7F ? '?' : c);
  }
  quoted.push_back('"');
  if (cut < outside.size()) quoted += "... (" + std::to_string(outside.size()) + " bytes)";
  return quoted;
}

void Log::Write(LogLevel level, std::string_view whole) {
  LogState& state = State();
  // Emit has checked this already, but Write can also be called directly.
  if (level < state.minLevel) return;
  // A line built from something unquoted still cannot flood the log.
  std::string cutLine;
  // message may point into cutLine, so cutLine is declared outside the branch to outlive it.
  std::string_view message = whole;
  if (whole.size() > kMaxLineBytes) {
    cutLine.assign(whole.substr(0, CutAt(whole, kMaxLineBytes)));
    cutLine += "... (line of " + std::to_string(whole.size()) + " bytes cut)";
    message = cutLine;
  }
  if (state.console) std::cerr << '[' << LevelName(level) << "] " << message << '\n';
  if (state.file.is_open()) WriteToFile(state, level, message);
  // A sink may remove itself while it runs, so walk a copy of the ids.
  std::vector<std::uint64_t> ids;
  ids.reserve(state.sinks.size());
  for (const auto& [id, sink] : state.sinks) ids.push_back(id);
  for (const std::uint64_t id : ids) {
    auto it = state.sinks.find(id);
    // Looked up again because an earlier sink may have removed this one. A sink added during the
    // walk first sees the next line.
    if (it != state.sinks.end()) it->second(level, message);
  }
}

void Log::SetMinLevel(LogLevel level) { State().minLevel = level; }
LogLevel Log::MinLevel() { return State().minLevel; }
void Log::SetConsole(bool enabled) { State().console = enabled; }

void Log::SetFile(const std::filesystem::path& path) {
  LogState& state = State();
  if (state.file.is_open()) state.file.close();
  state.filePath = path;
  if (path.empty()) return;
  // A bare file name has an empty parent path; the error is ignored, as a real failure shows when
  // the file is opened.
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  OpenFile(state);
  // The file is closed here, so this line reaches only the console and the sinks.
  if (!state.file.is_open()) Error("log: cannot open log file ", path.string());
}

std::uint64_t Log::AddSink(Sink sink) {
  LogState& state = State();
  // Ids are not reused, so an old id cannot remove a newer sink.
  const std::uint64_t id = state.nextSink++;
  state.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(std::uint64_t id) { State().sinks.erase(id); }

// The sink holds this, which is why the class cannot be copied. Each line is copied into a string,
// as the view may end with the call; _lines and _levels grow in step.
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

// Relies on LogLevel being declared in rising severity.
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
