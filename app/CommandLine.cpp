#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace app {

// One option: its name, the placeholder of its value (empty for a plain switch), its help
// line, and the member that takes it in.
struct CommandLine::Option {
  std::string_view name;
  std::string_view valueName;
  std::string_view help;
  void (CommandLine::*apply)(std::string_view value);
};

const std::vector<CommandLine::Option>& CommandLine::Options() {
  static const std::vector<Option> options = {
      {"--headless", "", "run without a window (for now every run is headless)", &CommandLine::SetHeadless},
      {"--seconds", "N", "simulated seconds of the demo scene (default 10, at most 86400)", &CommandLine::SetSeconds},
      {"--help", "", "show this help and exit", &CommandLine::SetHelp},
  };
  return options;
}

CommandLine CommandLine::Parse(const std::vector<std::string_view>& args) {
  CommandLine line;
  line.ParseAll(args);
  return line;
}

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Parse(args);
}

void CommandLine::ParseAll(const std::vector<std::string_view>& args) {
  for (std::size_t i = 0; i < args.size() && ok(); ++i) {
    std::string_view name = args[i];
    std::string_view value;
    bool valueGiven = false;
    if (const std::size_t equals = name.find('='); name.starts_with("--") && equals != std::string_view::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
      valueGiven = true;
    }
    const Option* option = nullptr;
    for (const Option& candidate : Options())
      if (candidate.name == name) option = &candidate;
    if (!option) {
      _error = "unknown argument '" + std::string(args[i]) + "'";
      return;
    }
    if (option->valueName.empty() && valueGiven) {
      _error = std::string(name) + " takes no value";
      return;
    }
    if (!option->valueName.empty() && !valueGiven) {
      if (i + 1 >= args.size()) {
        _error = std::string(name) + " needs a value (" + std::string(option->valueName) + ")";
        return;
      }
      value = args[++i];
    }
    (this->*option->apply)(value);
  }
}

void CommandLine::SetHelp(std::string_view) { _help = true; }
void CommandLine::SetHeadless(std::string_view) { _headless = true; }

void CommandLine::SetSeconds(std::string_view value) {
  double seconds = 0;
  const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), seconds);
  const bool whole = failure == std::errc() && end == value.data() + value.size();
  if (!whole || !std::isfinite(seconds) || seconds < 0 || seconds > kMaxSeconds) {
    _error = "--seconds wants a number of seconds from 0 to 86400, not '" + std::string(value) + "'";
    return;
  }
  _seconds = seconds;
}

std::string CommandLine::Usage() {
  std::ostringstream text;
  text << "Usage: bistro [options]\n\n"
          "Bistro, an idle restaurant game. There is no window yet: every run is headless for now,\n"
          "with or without --headless, and plays a small demo of the serving counter on a fixed\n"
          "frame clock (1/60 s per frame), then prints what happened.\n\n"
          "Options:\n";
  for (const Option& option : Options()) {
    std::string left(option.name);
    if (!option.valueName.empty()) left += " " + std::string(option.valueName);
    text << "  " << left << std::string(left.size() < 14 ? 14 - left.size() : 1, ' ') << option.help << "\n";
  }
  return text.str();
}

}  // namespace app
