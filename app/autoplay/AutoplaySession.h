// A headless game played by the autoplayer: a fresh save in a scratch directory that also
// takes the settings, the services' files and the analytics (the player's own are never
// touched), no interface and no tutorial (nothing is drawn and nobody taps), the stores
// written once a real second, frames of --autoplay-step, one decision every game second and a
// sample of the economy every minute; prints each purchase with its game time, then the
// figures, and writes the JSON timeline and the chart when asked.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>

#include "app/CommandLine.h"
#include "app/autoplay/AutoplayTimeline.h"
#include "app/autoplay/ScratchFileOps.h"
#include "engine/event/Subscription.h"

namespace engine {
class PreferenceStore;
}

namespace app {

class Autoplayer;
class GameSession;

class AutoplaySession {
 public:
  static constexpr double kDefaultSeconds = 24 * 60 * 60;  // without --seconds: one game day
  static constexpr double kDecisionSeconds = 1;
  static constexpr double kSampleSeconds = 60;
  static constexpr double kEarlySeconds = 2 * 60 * 60;  // the span the dead stretches are judged in
  static constexpr std::uint64_t kDefaultSeed = 1;

  explicit AutoplaySession(const CommandLine& options, std::uint64_t seed = kDefaultSeed);
  ~AutoplaySession();
  AutoplaySession(const AutoplaySession&) = delete;
  AutoplaySession& operator=(const AutoplaySession&) = delete;

  // Plays as the options say, prints to out and returns the program's exit code.
  int Run(std::ostream& out);
  // Plays seconds more of game time; each purchase is printed to out when given.
  void Play(double seconds, std::ostream* out);
  // Closes the timeline and prints the figures.
  void WriteSummary(std::ostream& out);

  const AutoplayTimeline& timeline() const { return _timeline; }
  GameSession& session() { return *_session; }

 private:
  std::filesystem::path _scratch;
  ScratchFileOps _fileOps;  // before the store that uses it
  std::filesystem::path _previousDataDirectory;
  std::unique_ptr<engine::PreferenceStore> _previousStore;
  std::unique_ptr<engine::PreferenceStore> _previousSettings;
  CommandLine _options;
  float _frameSeconds;
  std::unique_ptr<GameSession> _session;
  AutoplayTimeline _timeline;
  std::unique_ptr<Autoplayer> _player;
  engine::Subscription _openings;
  std::ostream* _out = nullptr;
  double _nextSample = 0;
};

}  // namespace app
