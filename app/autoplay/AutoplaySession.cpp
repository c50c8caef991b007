#include "app/autoplay/AutoplaySession.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <string>
#include <unistd.h>

#include "app/GameSession.h"
#include "app/autoplay/Autoplayer.h"
#include "app/autoplay/EconomyChart.h"
#include "app/autoplay/IncomeModel.h"
#include "app/autoplay/ScratchFileOps.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/PlainPreferenceStore.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/data/money/CurrencyTool.h"

namespace app {
namespace {

// A new private directory for the scratch store and the services' files (mkdtemp: created
// with mode 0700, a name nobody else can take first). In memory where the system has a
// memory file system: the store, the analytics and the services' files are written as the
// game goes, many game minutes to the real second, and nothing of them is kept.
std::filesystem::path MakeScratchDirectory() {
  std::error_code error;
  const std::filesystem::path memory = "/dev/shm";
  const std::filesystem::path parent =
      std::filesystem::is_directory(memory, error) && ::access(memory.c_str(), W_OK | X_OK) == 0
          ? memory
          : std::filesystem::temp_directory_path();
  std::string pattern = (parent / "bistro-autoplay-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch directory in " + pattern);
  return pattern;
}

std::string Clock(double seconds) {
  const long whole = std::lround(seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
  return text;
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  file.close();
  return static_cast<bool>(file);
}

std::string Money(double value) { return game::CurrencyTool::CurrencyFormat(value, "F1", true); }

}  // namespace

AutoplaySession::AutoplaySession(const CommandLine& options, std::uint64_t seed)
    : _scratch(MakeScratchDirectory()),
      _previousDataDirectory(engine::DataDirectory::Path()),
      _previousStore(engine::PreferenceStore::ReplaceShared(
          std::make_unique<engine::PreferenceStore>(_scratch / engine::PreferenceStore::kFileName, _fileOps))),
      _options(options),
      _frameSeconds(static_cast<float>(options.autoplayStep())) {
  engine::Random::Seed(seed);
  // The services' session and usage logs and the analytics of a made-up game stay out of
  // the player's data directory.
  engine::DataDirectory::Set(_scratch);
  _previousSettings = engine::PlainPreferenceStore::ReplaceShared(std::make_unique<engine::PreferenceStore>(
      _scratch / engine::PlainPreferenceStore::kFileName, _fileOps));
  _session = std::make_unique<GameSession>(_options);
  _session->WriteStoresOnWallClock();  // a game day plays in a minute or two
  if (!_session->hasController()) return;
  game::GameController& controller = _session->controller();
  // Nothing is drawn: the figures may as well rest.
  for (const auto& r : controller.restaurants) {
    r->SetRenderActive(false);
    if (!r->IsLock()) _timeline.NoteOpened(r->ID, 0);
  }
  _openings = controller.OnRestaurantUnlock().Subscribe(
      [this](game::Restaurant& r) { _timeline.NoteOpened(r.ID, _session->world().time().time()); });
  _player = std::make_unique<Autoplayer>(controller, _timeline, [this](const AutoplayTimeline::PurchaseRecord& p) {
    if (_out)
      *_out << "[" << Clock(p.time) << "] " << p.name << " for " << Money(p.price) << ", balance " << Money(p.balance)
            << "\n";
  });
}

AutoplaySession::~AutoplaySession() {
  _openings = {};
  _player.reset();
  _session.reset();  // the world quits and the scratch store writes itself out
  engine::PreferenceStore::ReplaceShared(std::move(_previousStore));
  engine::PlainPreferenceStore::ReplaceShared(std::move(_previousSettings));
  engine::DataDirectory::Set(_previousDataDirectory);
  std::error_code ignored;
  std::filesystem::remove_all(_scratch, ignored);
}

void AutoplaySession::Play(double seconds, std::ostream* out) {
  _out = out;
  engine::World& world = _session->world();
  // Counted in whole decisions: a clock read against an end time could stop short of it
  // by less than a frame and never get there.
  const auto decisions = static_cast<long>(std::ceil(seconds / kDecisionSeconds - 1e-9));
  for (long i = 0; i < decisions; ++i) {
    const double now = world.time().time();
    if (now >= _nextSample - 1e-6) {
      _player->Sample(now);
      _nextSample = now + kSampleSeconds;
    }
    _player->Decide(now);
    _session->RunFixed(std::min(kDecisionSeconds, seconds - static_cast<double>(i) * kDecisionSeconds), _frameSeconds);
  }
  _out = nullptr;
}

void AutoplaySession::WriteSummary(std::ostream& out) {
  const double now = _session->world().time().time();
  _player->Sample(now);
  _timeline.Finish(now);
  out << "after " << Clock(now) << " of game time: balance " << Money(_session->controller().MoneyServices().Value())
      << ", " << _timeline.Purchases().size() << " purchases\n";
  const auto first = _timeline.FirstPurchaseTime();
  out << "  first purchase: " << (first ? Clock(*first) : std::string("none")) << "\n";
  const auto dead = _timeline.LongestDeadStretch(kEarlySeconds);
  out << "  longest stretch without an affordable purchase in the first two hours: "
      << (dead ? Clock(dead->Length()) + " from " + Clock(dead->start) : std::string("none")) << "\n";
  for (const auto& r : _session->controller().restaurants) {
    std::string when = "not open";
    for (const auto& [id, time] : _timeline.Openings())
      if (id == r->ID) when = "opened at " + Clock(time);
    out << "  " << r->ID << ": " << when;
    if (!r->IsLock()) {
      const IncomeEstimate estimate = IncomeModel::Estimate(*r, r->GetData());
      out << ", earning " << Money(r->SecondRate()) << "/s (the player expected " << Money(estimate.Income())
          << "/s: made " << Money(estimate.supply) << "/s, eaten at most " << Money(estimate.demand) << "/s)";
    }
    out << "\n";
  }
}

int AutoplaySession::Run(std::ostream& out) {
  if (!_session->hasController()) {
    out << "bistro: the game scene could not be built (see the log)\n";
    return 1;
  }
  Play(_options.secondsGiven() ? _options.seconds() : kDefaultSeconds, &out);
  WriteSummary(out);
  int code = 0;
  if (!_options.autoplayReport().empty()) {
    if (WriteText(_options.autoplayReport(), _timeline.ToJson()->ToFormatString() + "\n")) {
      out << "report: " << _options.autoplayReport() << "\n";
    } else {
      out << "bistro: could not write the report " << _options.autoplayReport() << "\n";
      code = 1;
    }
  }
  if (!_options.autoplayPlot().empty()) {
    if (EconomyChart::Write(_timeline, _options.autoplayPlot())) {
      out << "chart: " << _options.autoplayPlot() << "\n";
    } else {
      out << "bistro: could not write the chart " << _options.autoplayPlot() << "\n";
      code = 1;
    }
  }
  return code;
}

}  // namespace app
