/*
 * Turns the program's arguments into plain values that the rest of the program reads through
 * getters. A single table drives it: ParseAll finds each argument's entry there and calls the
 * member function stored in it, and Usage prints the same entries as help. Each setter checks its
 * text and then either stores the result or writes _error, which ends the parse. Callers therefore
 * check ok() before they rely on the values, since options after a refused one were not read.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace app {

// One option: its name, the placeholder of its value (empty for a plain switch), its help
// line, and the member that takes it in.
struct CommandLine::Option {
  // Includes the leading dashes, because ParseAll compares it with the argument as typed.
  // Abbreviations do not match.
  std::string_view name;
  std::string_view valueName;
  std::string_view help;
  void (CommandLine::*apply)(std::string_view value);
};

// Built on the first call and shared from then on. The order here is the order of the help text.
// An empty valueName makes ParseAll refuse a value, and a filled one makes it demand a value, so
// it is more than a label. Limits quoted in the help lines are typed by hand and must be changed
// along with the constants.
const std::vector<CommandLine::Option>& CommandLine::Options() {
  static const std::vector<Option> options = {
      {"--headless", "", "run without a window, on the fixed frame clock, with a status line per game minute",
       &CommandLine::SetHeadless},
      {"--window", "", "open a window even where no display was found", &CommandLine::SetWindow},
      {"--fullscreen", "", "open the window full screen (F11 toggles; the state is remembered)", &CommandLine::SetFullscreen},
      {"--windowed", "", "open the window as a window, not full screen", &CommandLine::SetWindowed},
      {"--seconds", "N",
       "game seconds to run, at most 604800 (--headless: until Ctrl-C; without a display: 10; --autoplay: 86400; windowed: until closed)",
       &CommandLine::SetSeconds},
      {"--quiet", "", "headless: print only the final report, no status lines", &CommandLine::SetQuiet},
      {"--skip-tutorial", "", "count the tutorial as finished, so the saved restaurants are restored",
       &CommandLine::SetSkipTutorial},
      {"--max-out", "", "first save all eight restaurants at their highest levels with everything bought",
       &CommandLine::SetMaxOut},
      {"--seed", "N", "the seed of the game's random choices (default: a new one every run)", &CommandLine::SetSeed},
      {"--offline-seconds", "N",
       "start as if the player had left the game N seconds ago (at most 31536000): the offline earnings of that time",
       &CommandLine::SetOfflineSeconds},
      {"--view", "ID", "the restaurant in view at the start (default: the first, american)", &CommandLine::SetView},
      {"--lang", "LANG", "the language, as a name (en, zh, ...) or a locale (fr_FR.UTF-8)", &CommandLine::SetLang},
      {"--data-dir", "DIR", "where the saved game and the log live (default ~/.local/share/bistro)",
       &CommandLine::SetDataDir},
      {"--archive-dir", "DIR", "the folder where cloud-archive uploads are kept and downloads come from",
       &CommandLine::SetArchiveDir},
      {"--assets", "DIR", "where the game's assets are read from (default $BISTRO_ASSETS, else assets beside the program)",
       &CommandLine::SetAssets},
      {"--screenshot", "FILE", "after the run, write what the window shows as a PNG (works headless)",
       &CommandLine::SetScreenshot},
      {"--show", "PATH", "open the interface template PATH (UI/SettingPopup, UI/LocalizationBoard) at the start; repeatable",
       &CommandLine::SetShow},
      {"--script", "FILE", "play the player actions of FILE on the game clock, then end (see the README)",
       &CommandLine::SetScript},
      {"--bench-frames", "N", "draw N frames of the busiest scene offscreen and print frame times",
       &CommandLine::SetBenchFrames},
      {"--services", "URL",
       "the services' base address, e.g. http://127.0.0.1:8765 (else BISTRO_SERVICES; none: offline)",
       &CommandLine::SetServices},
      {"--tv", "", "television mode: house ads from the services instead of network ads (also \"TVMode\" in ClientConfig)",
       &CommandLine::SetTv},
      {"--fast-ads", "", "the desktop's ads end quickly (a 1.5 s video, an interstitial closable after 0.5 s)",
       &CommandLine::SetFastAds},
      {"--try-ads", "", "show two buttons that play a rewarded video and open the house ad, to try the ads by hand",
       &CommandLine::SetTryAds},
      {"--gallery", "", "show every interface widget in its states instead of the game", &CommandLine::SetGallery},
      {"--autoplay", "", "play a fresh game headless, buying what raises income most per price; print each purchase",
       &CommandLine::SetAutoplay},
      {"--autoplay-report", "FILE", "with --autoplay: write the timeline (purchases, balance, income) as JSON",
       &CommandLine::SetAutoplayReport},
      {"--autoplay-plot", "FILE", "with --autoplay: draw balance and income against game time as a PNG chart",
       &CommandLine::SetAutoplayPlot},
      {"--autoplay-step", "S",
       "with --autoplay: game seconds per frame, 1/N for N from 4 to 240 (default 1/20)",
       &CommandLine::SetAutoplayStep},
      {"--help", "", "show this help and exit", &CommandLine::SetHelp},
  };
  return options;
}

CommandLine CommandLine::Parse(const std::vector<std::string_view>& args) {
  CommandLine line;
  line.ParseAll(args);
  return line;
}

// Starts at 1 to skip the program name. The views point into argv, which is enough because the
// setters copy any text they keep.
CommandLine CommandLine::Parse(int argc, const char* const* argv) {
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Parse(args);
}

// Handles one argument per turn: splits off an attached value, finds the option, settles where its
// value comes from, then calls its setter. The loop tests ok() each time, so the first refusal is
// the one reported and a later setter cannot overwrite it.
void CommandLine::ParseAll(const std::vector<std::string_view>& args) {
  for (std::size_t i = 0; i < args.size() && ok(); ++i) {
    std::string_view name = args[i];
    std::string_view value;
    bool valueGiven = false;
    // Splits at the first equals sign, so "--script=a=b" gives the name "--script" and the value
    // "a=b". An argument without leading dashes stays whole and fails the lookup below.
    if (const std::size_t equals = name.find('='); name.starts_with("--") && equals != std::string_view::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
      // Kept apart from the value itself, because "--data-dir=" gives a value that is empty. That
      // must reach the setter and not swallow the next argument.
      valueGiven = true;
    }
    const Option* option = nullptr;
    for (const Option& candidate : Options())
      if (candidate.name == name) option = &candidate;
    if (!option) {
      // Quotes the whole argument, since name may have lost its "=value" part by now.
      _error = "unknown argument '" + std::string(args[i]) + "'";
      return;
    }
    // Even "--quiet=" is refused here, as the equals sign alone counts as giving a value.
    if (option->valueName.empty() && valueGiven) {
      _error = std::string(name) + " takes no value";
      return;
    }
    if (!option->valueName.empty() && !valueGiven) {
      if (i + 1 >= args.size()) {
        _error = std::string(name) + " needs a value (" + std::string(option->valueName) + ")";
        return;
      }
      // The following argument is taken whatever it looks like, dashes included. Advancing i keeps
      // the loop from reading it again as an option.
      value = args[++i];
    }
    (this->*option->apply)(value);
  }
}

// The plain switches ignore their parameter, which ParseAll leaves empty for them. They take one
// only so that all setters fit the table's single member pointer type.
void CommandLine::SetHelp(std::string_view) { _help = true; }
void CommandLine::SetTv(std::string_view) { _tv = true; }
void CommandLine::SetFastAds(std::string_view) { _fastAds = true; }
void CommandLine::SetTryAds(std::string_view) { _tryAds = true; }
void CommandLine::SetGallery(std::string_view) { _gallery = true; }
void CommandLine::SetWindow(std::string_view) { _window = true; }
void CommandLine::SetFullscreen(std::string_view) { _fullscreen = true; }
// Stores false instead of clearing the optional: an empty one means that neither option was given,
// which is a third state.
void CommandLine::SetWindowed(std::string_view) { _fullscreen = false; }
void CommandLine::SetSkipTutorial(std::string_view) { _skipTutorial = true; }
void CommandLine::SetQuiet(std::string_view) { _quiet = true; }
void CommandLine::SetMaxOut(std::string_view) { _maxOut = true; }

// The number must fill the whole text: for "12x" from_chars succeeds but stops at the x, so end
// falls short and the value is refused. A minus sign fails because the target is unsigned, and a
// number too large for 64 bits fails as out of range.
void CommandLine::SetSeed(std::string_view value) {
  std::uint64_t seed = 0;
  const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), seed);
  if (failure != std::errc() || end != value.data() + value.size() || value.empty()) {
    _error = "--seed wants a whole number from 0 to 18446744073709551615, not '" + std::string(value) + "'";
    return;
  }
  _seed = seed;
  // A separate flag is needed because 0 is a valid seed and cannot also mean "not given".
  _seedGiven = true;
}
void CommandLine::SetShow(std::string_view value) { _show.emplace_back(value); }
// Accepts 0, which differs from the field's -1 for "not given". Negative input is refused, so that
// marker cannot be typed in. The upper limit is 365 days, or 31536000 seconds.
void CommandLine::SetOfflineSeconds(std::string_view value) {
  std::int64_t seconds = -1;
  const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), seconds);
  if (failure != std::errc() || end != value.data() + value.size() || seconds < 0 || seconds > kMaxOfflineSeconds) {
    _error = "--offline-seconds wants a whole number of seconds from 0 to " + std::to_string(kMaxOfflineSeconds) +
             ", not '" + std::string(value) + "'";
    return;
  }
  _offlineSeconds = seconds;
}
// Any text is accepted here. An unknown restaurant is noticed only when the game session looks it
// up, and it then shows the first one.
void CommandLine::SetView(std::string_view value) { _view = std::string(value); }
void CommandLine::SetLang(std::string_view value) { _lang = std::string(value); }

// An empty directory is refused because an empty field already means "not given"; storing it would
// silently drop the player's choice. The other path setters keep the same rule.
void CommandLine::SetDataDir(std::string_view value) {
  if (value.empty()) {
    _error = "--data-dir wants a directory";
    return;
  }
  _dataDir = std::string(value);
}

void CommandLine::SetArchiveDir(std::string_view value) {
  if (value.empty()) {
    _error = "--archive-dir wants a directory";
    return;
  }
  _archiveDir = std::string(value);
}

void CommandLine::SetAssets(std::string_view value) {
  if (value.empty()) {
    _error = "--assets wants a directory";
    return;
  }
  _assets = std::string(value);
}

void CommandLine::SetScript(std::string_view value) {
  if (value.empty()) {
    _error = "--script wants a file name";
    return;
  }
  _script = std::string(value);
}

void CommandLine::SetScreenshot(std::string_view value) {
  if (value.empty()) {
    _error = "--screenshot wants a file name";
    return;
  }
  _screenshot = std::string(value);
}

// Checks only the scheme, in lower case; the rest of the address is stored as typed.
void CommandLine::SetServices(std::string_view value) {
  if (!value.starts_with("http://") && !value.starts_with("https://")) {
    _error = "--services wants an http:// or https:// address, not '" + std::string(value) + "'";
    return;
  }
  _services = std::string(value);
}

// At least 1, because 0 in the field means that no benchmark was asked for. The message spells out
// the limit held in kMaxBenchFrames, so change the two together.
void CommandLine::SetBenchFrames(std::string_view value) {
  int frames = 0;
  const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), frames);
  if (failure != std::errc() || end != value.data() + value.size() || frames < 1 || frames > kMaxBenchFrames) {
    _error = "--bench-frames wants a number of frames from 1 to 100000, not '" + std::string(value) + "'";
    return;
  }
  _benchFrames = frames;
}
void CommandLine::SetHeadless(std::string_view) { _headless = true; }
void CommandLine::SetAutoplay(std::string_view) { _autoplay = true; }

// Shared by the two autoplay file options. The option name is passed in only for the message, and
// field is left untouched when the value is refused.
void CommandLine::SetFileName(std::string& field, std::string_view option, std::string_view value) {
  if (value.empty()) {
    _error = std::string(option) + " wants a file name";
    return;
  }
  field = std::string(value);
}

void CommandLine::SetAutoplayReport(std::string_view value) { SetFileName(_autoplayReport, "--autoplay-report", value); }
void CommandLine::SetAutoplayPlot(std::string_view value) { SetFileName(_autoplayPlot, "--autoplay-plot", value); }

// "1/N" or a decimal number of seconds; a whole number of frames makes each game second.
void CommandLine::SetAutoplayStep(std::string_view value) {
  const bool fraction = value.starts_with("1/");
  const std::string_view number = fraction ? value.substr(2) : value;
  double parsed = 0;
  const auto [end, failure] = std::from_chars(number.data(), number.data() + number.size(), parsed);
  // Both spellings become frames per second: "1/30" gives 30, and "0.05" gives 1 / 0.05 = 20. A
  // plain "0" gives infinity, which the finite check below refuses.
  const double perSecond = fraction ? parsed : 1 / parsed;
  const double frames = std::round(perSecond);
  // The rate must be a whole number within one part in a million. "0.3" gives 3.333, which rounds
  // to 3 and is refused for being a third of a frame off. The limits are step lengths, so their
  // reciprocals bound the rate: the longest step, 1/4, gives the lowest rate, 4.
  if (failure != std::errc() || end != number.data() + number.size() || !std::isfinite(perSecond) ||
      std::abs(perSecond - frames) > 1e-6 * frames || frames < 1 / kMaxAutoplayStep || frames > 1 / kMinAutoplayStep) {
    _error = "--autoplay-step wants the seconds of a frame as 1/N (N a whole number from 4 to 240) or its decimal, not '" +
             std::string(value) + "'";
    return;
  }
  // Stored from the rounded rate, not from the text, so "0.016666667" becomes 1/60 as closely as a
  // double holds it and the typed rounding does not add up over a long run.
  _autoplayStep = 1 / frames;
}

// Fractions are welcome here, unlike in the whole-number options. The finite check matters because
// from_chars also reads "nan", which would slip past both range comparisons.
void CommandLine::SetSeconds(std::string_view value) {
  double seconds = 0;
  const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), seconds);
  const bool whole = failure == std::errc() && end == value.data() + value.size();
  if (!whole || !std::isfinite(seconds) || seconds < 0 || seconds > kMaxSeconds) {
    _error = "--seconds wants a number of seconds from 0 to 604800, not '" + std::string(value) + "'";
    return;
  }
  _seconds = seconds;
  // Tells a typed 10 from the default 10. The sessions choose between a fixed length and an
  // open-ended run by this flag.
  _secondsGiven = true;
}

std::string CommandLine::Usage() {
  std::ostringstream text;
  text << "Usage: bistro [options]\n\n"
          "Bistro, an idle restaurant game. Without options it opens a window on the first\n"
          "restaurant (or runs headless for 10 game seconds when there is no display). Headless runs\n"
          "use a fixed frame clock (1/60 s per frame), print a status line per game minute and a\n"
          "report at the end; Ctrl-C ends them, saving as quitting does.\n\n"
          "Options:\n";
  for (const Option& option : Options()) {
    std::string left(option.name);
    if (!option.valueName.empty()) left += " " + std::string(option.valueName);
    // Pads the left part to 20 columns: "--seed N" has 8 characters and gets 12 spaces. A part of
    // 20 or more, such as "--autoplay-report FILE", gets a single space so that it never runs into
    // its help.
    text << "  " << left << std::string(left.size() < 20 ? 20 - left.size() : 1, ' ') << option.help << "\n";
  }
  return text.str();
}

}  // namespace app
