/*
 * Plays the game with the automatic player over simulated time and checks the economy it records.
 * The helpers build a session from options and a seed, play it through, and copy its purchases,
 * openings and printed lines into plain values, so that two runs can be compared after their
 * sessions are gone. The tests ask for equal runs from equal seeds, no traces in the player's own
 * store and data folder, a summary with its main figures, and nearly the same economy at a coarser
 * frame.
 */
#include "app/autoplay/AutoplaySession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameController.h"
#include "support/ScopedPreferenceStore.h"
#include "support/ScratchDirectory.h"
#include "ui/main/MainScreen.h"
#include "ui/tutorial/Tutorial.h"

namespace app {
namespace {

// Equality is exact, times and prices included, so two runs are equal only if each purchase falls
// at the same simulated moment.
struct Bought {
  double time;
  std::string name;
  double price;
  bool operator==(const Bought&) const = default;
};

struct Played {
  std::vector<Bought> bought;
  std::vector<std::pair<std::string, double>> openings;
  std::string printed;
};

// The options come by value because "--autoplay" is put in front of them here. The timeline is
// read only after Play has returned, as it is filled during the run.
Played Play(double seconds, std::uint64_t seed, std::vector<std::string_view> options = {}) {
  options.insert(options.begin(), "--autoplay");
  AutoplaySession autoplay(CommandLine::Parse(options), seed);
  std::ostringstream out;
  autoplay.Play(seconds, &out);
  Played played{{}, autoplay.timeline().Openings(), out.str()};
  for (const auto& p : autoplay.timeline().Purchases()) played.bought.push_back({p.time, p.name, p.price});
  return played;
}

// The printed lines are handed back only when asked for; the comparison run passes no pointer.
std::vector<Bought> FirstHour(std::uint64_t seed, std::string* printed = nullptr) {
  Played played = Play(60 * 60, seed);
  if (printed) *printed = played.printed;
  return played.bought;
}

TEST(AutoplaySessionTest, TheFirstHourIsTheSameForTheSameSeed) {
  test::ScopedPreferenceStore players;
  // A value that belongs to the player, set before any run. It must be the only key left
  // afterwards, so a key leaked by the automatic game would show in the count.
  engine::PreferenceStore::Shared().SetString("a key of the player's", "kept");
  const test::ScratchDirectory data;
  const std::filesystem::path previousData = engine::DataDirectory::Path();
  // The data directory points at an empty folder during the runs, so that any file written there
  // by mistake is noticed. The setting is global and is put back at the end for the tests that
  // follow.
  engine::DataDirectory::Set(data.Path());
  std::string printed;
  const std::vector<Bought> first = FirstHour(3, &printed);
  ASSERT_GT(first.size(), 20u);
  EXPECT_EQ(first.front().time, 0) << "the starting money buys at once";
  EXPECT_NE(printed.find("[00:00:00] american: "), std::string::npos) << printed.substr(0, 400);
  // The second run happens in the same process, so anything the first one left behind in shared
  // state would show as a difference.
  EXPECT_EQ(FirstHour(3), first);
  EXPECT_EQ(engine::PreferenceStore::Shared().GetString("a key of the player's"), "kept")
      << "the player's own store is put back untouched";
  EXPECT_EQ(engine::PreferenceStore::Shared().Count(), 1u);
  EXPECT_EQ(engine::DataDirectory::Path(), data.Path());
  EXPECT_TRUE(std::filesystem::is_empty(data.Path()))
      << "the made-up game's analytics, settings and service files stay out of the player's data directory";
  engine::DataDirectory::Set(previousData);
}

TEST(AutoplaySessionTest, TheSummaryNamesTheFiguresOfTheEconomy) {
  test::ScopedPreferenceStore players;
  AutoplaySession autoplay(CommandLine::Parse({"--autoplay"}));
  autoplay.Play(120, nullptr);
  std::ostringstream summary;
  autoplay.WriteSummary(summary);
  for (const char* line : {"first purchase: 00:00:00", "longest stretch without an affordable purchase",
                           "american: opened at 00:00:00", "egyptian: not open"})
    EXPECT_NE(summary.str().find(line), std::string::npos) << line << "\n" << summary.str();
  // Samples come a minute apart, so the one at 120 s is the closing one.
  EXPECT_EQ(autoplay.timeline().Samples().size(), 3u) << "at 0 and 60 s, and the closing one";
  for (std::string_view screen : {ui::MainScreen::kName, ui::Tutorial::kName})
    EXPECT_EQ(autoplay.session().world().Find(screen), nullptr)
        << screen << ": a player that never taps, in a game nobody sees, plays without the interface";
}

// The player's game runs on a coarser frame than the window's; customers and chefs then act
// up to a frame late, which must not show in the economy. A seed's run is chaotic in its
// details (one customer earlier sets a different course), so the comparison is of what a
// designer reads: what was bought in which order, how much, and when the second restaurant
// opened.
TEST(AutoplaySessionTest, TheDefaultFrameKeepsTheEconomyOfTheWindowsFrame) {
  test::ScopedPreferenceStore players;
  ASSERT_GT(CommandLine::kDefaultAutoplayStep, 1.0 / 60) << "the comparison is with a finer frame";
  constexpr double kSeconds = 20 * 60;  // the second restaurant opens in the 14th minute
  const Played fine = Play(kSeconds, 1, {"--autoplay-step", "1/60"});
  const Played coarse = Play(kSeconds, 1);
  ASSERT_GT(fine.bought.size(), 100u);
  // Five percent either way: with 200 purchases at the fine step, the coarse run may have 190 to
  // 210.
  EXPECT_NEAR(static_cast<double>(coarse.bought.size()), static_cast<double>(fine.bought.size()),
              0.05 * static_cast<double>(fine.bought.size()));
  // The runs may differ in length, so only the purchases both have are compared. A differing name
  // stops the test, since the purchases after it would no longer line up.
  const std::size_t both = std::min(coarse.bought.size(), fine.bought.size());
  for (std::size_t i = 0; i < both; ++i) {
    ASSERT_EQ(coarse.bought[i].name, fine.bought[i].name) << "purchase " << i;
    EXPECT_EQ(coarse.bought[i].price, fine.bought[i].price) << "purchase " << i;
  }
  // The first opening is the restaurant the game starts with, the second is the one bought. Its
  // time may differ by a tenth: an opening at 800 s allows 80 s either way.
  ASSERT_EQ(fine.openings.size(), 2u);
  ASSERT_EQ(coarse.openings.size(), 2u);
  EXPECT_EQ(coarse.openings[1].first, fine.openings[1].first);
  EXPECT_NEAR(coarse.openings[1].second, fine.openings[1].second, 0.1 * fine.openings[1].second);
}

}  // namespace
}  // namespace app
