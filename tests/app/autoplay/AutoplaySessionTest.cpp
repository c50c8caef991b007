#include "app/autoplay/AutoplaySession.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameController.h"
#include "support/ScopedPreferenceStore.h"

namespace app {
namespace {

struct Bought {
  double time;
  std::string name;
  double price;
  bool operator==(const Bought&) const = default;
};

std::vector<Bought> FirstHour(std::uint64_t seed, std::string* printed = nullptr) {
  AutoplaySession autoplay(CommandLine::Parse({"--autoplay"}), seed);
  std::ostringstream out;
  autoplay.Play(60 * 60, &out);
  if (printed) *printed = out.str();
  std::vector<Bought> bought;
  for (const auto& p : autoplay.timeline().Purchases()) bought.push_back({p.time, p.name, p.price});
  return bought;
}

TEST(AutoplaySessionTest, TheFirstHourIsTheSameForTheSameSeed) {
  test::ScopedPreferenceStore players;
  engine::PreferenceStore::Shared().SetString("a key of the player's", "kept");
  std::string printed;
  const std::vector<Bought> first = FirstHour(3, &printed);
  ASSERT_GT(first.size(), 20u);
  EXPECT_EQ(first.front().time, 0) << "the starting money buys at once";
  EXPECT_NE(printed.find("[00:00:00] american: "), std::string::npos) << printed.substr(0, 400);
  EXPECT_EQ(FirstHour(3), first);
  EXPECT_EQ(engine::PreferenceStore::Shared().GetString("a key of the player's"), "kept")
      << "the player's own store is put back untouched";
  EXPECT_EQ(engine::PreferenceStore::Shared().Count(), 1u);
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
  EXPECT_EQ(autoplay.timeline().Samples().size(), 3u) << "at 0 and 60 s, and the closing one";
}

}  // namespace
}  // namespace app
