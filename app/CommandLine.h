// The program's options, read from its command line ("--name value" or "--name=value").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

class CommandLine {
 public:
  static constexpr double kDefaultSeconds = 10;
  static constexpr double kMaxSeconds = 24 * 60 * 60;

  // Reads the arguments that follow the program name; a bad one sets error() and stops.
  static CommandLine Parse(const std::vector<std::string_view>& args);
  static CommandLine Parse(int argc, const char* const* argv);

  // What --help prints: every option with its meaning.
  static std::string Usage();

  bool ok() const { return _error.empty(); }
  const std::string& error() const { return _error; }

  bool help() const { return _help; }
  bool headless() const { return _headless; }
  // Simulated seconds of a headless run.
  double seconds() const { return _seconds; }

 private:
  struct Option;
  static const std::vector<Option>& Options();

  void ParseAll(const std::vector<std::string_view>& args);
  // Each takes in its option's value, or sets _error when it refuses it.
  void SetHelp(std::string_view value);
  void SetHeadless(std::string_view value);
  void SetSeconds(std::string_view value);

  std::string _error;
  bool _help = false;
  bool _headless = false;
  double _seconds = kDefaultSeconds;
};

}  // namespace app
