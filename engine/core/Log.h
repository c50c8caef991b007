// The engine's log: levelled lines to standard error, a log file and any test sinks.
// Outside data (file contents, replies) goes into a line through Quote, cut to a short
// prefix; a line is never longer than kMaxLineBytes, and the log file is capped at
// kMaxFileBytes: when it is full it becomes "<name>.1" (replacing the one before) and a
// fresh file is begun.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static constexpr std::size_t kQuoteBytes = 80;
  static constexpr std::size_t kMaxLineBytes = 4096;
  static constexpr std::uintmax_t kMaxFileBytes = 4u * 1024 * 1024;

  // outside in double quotes, cut to its first kQuoteBytes (at a character boundary) with
  // the full length named; line breaks and other control characters as '?'.
  static std::string Quote(std::string_view outside);

  static void Write(LogLevel level, std::string_view message);

  template <typename... Parts> static void Debug(const Parts&... parts) { Emit(LogLevel::Debug, parts...); }
  template <typename... Parts> static void Info(const Parts&... parts) { Emit(LogLevel::Info, parts...); }
  template <typename... Parts> static void Warning(const Parts&... parts) { Emit(LogLevel::Warning, parts...); }
  template <typename... Parts> static void Error(const Parts&... parts) { Emit(LogLevel::Error, parts...); }

  // Lines below this level are dropped everywhere (sinks included).
  static void SetMinLevel(LogLevel level);
  static LogLevel MinLevel();
  // Whether lines go to standard error (tests turn it off to keep output readable).
  static void SetConsole(bool enabled);
  // Appends every line to this file from now on (rotated at kMaxFileBytes); an empty
  // path closes it.
  static void SetFile(const std::filesystem::path& path);

  // Extra receivers of every line; the returned id removes the sink again.
  static std::uint64_t AddSink(Sink sink);
  static void RemoveSink(std::uint64_t id);

 private:
  template <typename... Parts> static void Emit(LogLevel level, const Parts&... parts) {
    if (level < MinLevel()) return;
    std::ostringstream text;
    (text << ... << parts);
    Write(level, text.str());
  }
};

// Collects log lines while alive; tests use it to check what was logged.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return _lines; }
  bool Contains(std::string_view fragment) const;
  std::size_t Count(LogLevel atLeast) const;
  void Clear();

 private:
  std::uint64_t _sink;
  std::vector<std::string> _lines;
  std::vector<LogLevel> _levels;
};

}  // namespace engine
