// The program's options, read from its command line ("--name value" or "--name=value").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class CommandLine {
 public:
  static constexpr double kDefaultSeconds = 10;
  static constexpr double kMaxSeconds = 7 * 24 * 60 * 60;
  static constexpr int kMaxBenchFrames = 100000;

  // Reads the arguments that follow the program name; a bad one sets error() and stops.
  static CommandLine Parse(const std::vector<std::string_view>& args);
  static CommandLine Parse(int argc, const char* const* argv);

  // What --help prints: every option with its meaning.
  static std::string Usage();

  bool ok() const { return _error.empty(); }
  const std::string& error() const { return _error; }

  bool help() const { return _help; }
  bool headless() const { return _headless; }
  // A window even where no display was found.
  bool window() const { return _window; }
  // --fullscreen / --windowed: the window's state whatever the last run left (the last one given counts).
  std::optional<bool> fullscreen() const { return _fullscreen; }
  // Game seconds to run; secondsGiven() tells whether the command line set them.
  double seconds() const { return _seconds; }
  bool secondsGiven() const { return _secondsGiven; }
  // --tv: television mode (house ads) whatever the configuration resource says.
  bool tv() const { return _tv; }
  // --fast-ads: the desktop's ads end in a moment (videos, interstitials).
  bool fastAds() const { return _fastAds; }
  // --try-ads: buttons over the game that play a rewarded video and open the house ad.
  bool tryAds() const { return _tryAds; }
  bool gallery() const { return _gallery; }
  bool skipTutorial() const { return _skipTutorial; }
  bool quiet() const { return _quiet; }
  bool maxOut() const { return _maxOut; }
  // The seed of the game's random choices; seedGiven() tells whether one was given.
  std::uint64_t seed() const { return _seed; }
  bool seedGiven() const { return _seedGiven; }
  // How long ago the player is taken to have left the game (-1: not given), a year at most.
  static constexpr std::int64_t kMaxOfflineSeconds = 365LL * 24 * 3600;
  std::int64_t offlineSeconds() const { return _offlineSeconds; }
  // Empty when not given.
  const std::string& view() const { return _view; }
  const std::string& lang() const { return _lang; }
  const std::string& dataDir() const { return _dataDir; }
  const std::string& assets() const { return _assets; }
  const std::string& screenshot() const { return _screenshot; }
  // --show: interface templates opened on the dialog stack at the start, in order.
  const std::vector<std::string>& show() const { return _show; }
  const std::string& script() const { return _script; }
  // Where the host's cloud archive keeps exported saved games; empty when not chosen.
  const std::string& archiveDir() const { return _archiveDir; }
  // The services' base address (--services URL); empty when not given.
  const std::string& services() const { return _services; }
  // 0 when not given.
  int benchFrames() const { return _benchFrames; }
  // The headless player; its report and chart files (empty when not given).
  bool autoplay() const { return _autoplay; }
  const std::string& autoplayReport() const { return _autoplayReport; }
  const std::string& autoplayPlot() const { return _autoplayPlot; }
  // The game seconds of one frame of the headless player's game (--autoplay-step). By
  // default three of the window's frames: things happen up to a frame late, which puts the
  // economy under 1% behind the window's clock for a third of the frames; at 1/10 s the lag
  // is over 1%.
  static constexpr double kMinAutoplayStep = 1.0 / 240, kMaxAutoplayStep = 1.0 / 4;
  static constexpr double kDefaultAutoplayStep = 1.0 / 20;
  double autoplayStep() const { return _autoplayStep; }

 private:
  struct Option;
  static const std::vector<Option>& Options();

  void ParseAll(const std::vector<std::string_view>& args);
  // Each takes in its option's value, or sets _error when it refuses it.
  void SetHelp(std::string_view value);
  void SetHeadless(std::string_view value);
  void SetSeconds(std::string_view value);
  void SetTv(std::string_view value);
  void SetFastAds(std::string_view value);
  void SetTryAds(std::string_view value);
  void SetGallery(std::string_view value);
  void SetWindow(std::string_view value);
  void SetFullscreen(std::string_view value);
  void SetWindowed(std::string_view value);
  void SetSkipTutorial(std::string_view value);
  void SetQuiet(std::string_view value);
  void SetMaxOut(std::string_view value);
  void SetSeed(std::string_view value);
  void SetShow(std::string_view value);
  void SetOfflineSeconds(std::string_view value);
  void SetView(std::string_view value);
  void SetLang(std::string_view value);
  void SetDataDir(std::string_view value);
  void SetAssets(std::string_view value);
  void SetScreenshot(std::string_view value);
  void SetScript(std::string_view value);
  void SetArchiveDir(std::string_view value);
  void SetBenchFrames(std::string_view value);
  void SetServices(std::string_view value);
  void SetAutoplay(std::string_view value);
  void SetAutoplayReport(std::string_view value);
  void SetAutoplayPlot(std::string_view value);
  void SetAutoplayStep(std::string_view value);
  void SetFileName(std::string& field, std::string_view option, std::string_view value);

  std::string _error;
  bool _help = false;
  bool _headless = false;
  bool _window = false;
  std::optional<bool> _fullscreen;
  double _seconds = kDefaultSeconds;
  bool _secondsGiven = false;
  bool _tv = false;
  bool _fastAds = false;
  bool _tryAds = false;
  bool _gallery = false;
  bool _skipTutorial = false;
  bool _quiet = false;
  bool _maxOut = false;
  std::uint64_t _seed = 0;
  bool _seedGiven = false;
  std::int64_t _offlineSeconds = -1;
  std::string _view;
  std::string _lang;
  std::string _dataDir;
  std::string _assets;
  std::string _screenshot;
  std::vector<std::string> _show;
  std::string _script;
  std::string _archiveDir;
  std::string _services;
  int _benchFrames = 0;
  bool _autoplay = false;
  std::string _autoplayReport;
  std::string _autoplayPlot;
  double _autoplayStep = kDefaultAutoplayStep;
};

}  // namespace app
