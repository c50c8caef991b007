/*
 * Build creates a label for every caption and figure, each with a LocalizedText holding a function
 * that composes its text from the world's current statistics. The page stores no figures of its
 * own: Refresh makes those functions run again. OnEnable refreshes at once and starts a repeating
 * timer, and OnDisable stops it. The rows themselves are laid out only in Build, so a refresh
 * changes texts but never adds or removes a row.
 */
#include "ui/stats/StatisticsPage.h"

#include <cmath>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/rx/Streams.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/data/money/CurrencyTool.h"
#include "game/stats/GameStatistics.h"
#include "ui/ModMenu.h"
#include "ui/audio/GameSounds.h"
#include "ui/audio/SoundOnShow.h"
#include "ui/settings/LocalizedText.h"
#include "ui/settings/SettingsLook.h"
#include "ui/widgets/MenuBackBtn.h"
#include "ui/widgets/UIStyle.h"
#include "ui/widgets/UITweener.h"

namespace ui {

using engine::GameObject;
using engine::Vec2;
using foundation::LString;
using foundation::LocalizedUtil;
using game::GameStatistics;

namespace {

constexpr Vec2 kPanelSize{980, 1640};
constexpr float kTitleY = 780;
constexpr float kFirstRowY = 660;
constexpr float kRowStep = 58;
constexpr float kRestaurantStep = 84;
constexpr float kFontSize = 34;
constexpr float kLeftX = -180;  // the captions' boxes (left aligned) and the figures' (right aligned)
constexpr float kRightX = 220;
constexpr Vec2 kCaptionBox{500, 50};
constexpr Vec2 kFigureBox{380, 50};

using Figure = std::function<std::string(const GameStatistics&)>;

std::string Money(double value) { return game::CurrencyTool::CurrencyFormat(value, "F1", true); }
// Counts share the money format. The conversion to double is exact up to 2^53.
std::string Count(std::int64_t value) { return Money(static_cast<double>(value)); }

// The base of the page's rows. The text may shrink from 34 to 20.4 to fit its box; the label is
// returned so that a caller can set another size.
engine::UIText& Text(GameObject& panel, const std::string& name, float y, float x, Vec2 box, engine::Color color,
                     engine::TextAlignment alignment, std::function<std::string()> compose) {
  engine::UIText& text = UIStyle::Label(panel, name, "", kFontSize, color, {x, y}, box);
  text.SetAlignment(alignment);
  text.SetBestFit(kFontSize * 0.6f);
  text.gameObject().AddComponent<LocalizedText>(std::move(compose));
  return text;
}

// One figure: its caption on the left, its value (0 before the game has statistics) on the right.
void Row(GameObject& panel, engine::World& world, std::string_view key, float y, Figure figure) {
  // Copied into a string because the caption's function runs long after this call and needs its
  // own key.
  const std::string name(key);
  Text(panel, name, y, kLeftX, kCaptionBox, UIStyle::kInk, engine::TextAlignment::Left,
       [name] { return LocalizedUtil::T(name); });
  Text(panel, name + " Value", y, kRightX, kFigureBox, UIStyle::kInk, engine::TextAlignment::Right,
       [&world, figure = std::move(figure)] {
         // Looked up on each run and not captured, so a page built before the statistics exist
         // picks them up at a later refresh.
         const GameStatistics* stats = GameStatistics::Of(world);
         return stats ? figure(*stats) : std::string("0");
       });
}

void Stripe(GameObject& panel, const std::string& name, float y, float height) {
  GameObject& stripe = UIStyle::Place(panel, name, {0.5f, 0.5f}, {0, y}, {kPanelSize.x - 80, height}).gameObject();
  UIStyle::Sliced(stripe, "UI/Panel", SettingsLook::kTile, 20).SetRaycastTarget(false);
}

void Lifetime(GameObject& panel, engine::World& world) {
  struct Line {
    std::string_view key;
    Figure figure;
  };
  // Each line pairs a caption key with the function that reads its figure. Build places the
  // restaurants below exactly ten of these, so adding or removing one means changing the factor
  // there too.
  const std::vector<Line> lines = {
      {LString::stat_money_earned, [](const GameStatistics& s) { return Money(s.MoneyEarned()); }},
      {LString::stat_money_spent, [](const GameStatistics& s) { return Money(s.MoneySpent()); }},
      {LString::stat_customers_served, [](const GameStatistics& s) { return Count(s.CustomersServed()); }},
      {LString::stat_items_eaten, [](const GameStatistics& s) { return Count(s.ItemsEaten()); }},
      {LString::stat_tips, [](const GameStatistics& s) { return Money(s.Tips()); }},
      {LString::stat_angry, [](const GameStatistics& s) { return Count(s.CustomersAngry()); }},
      {LString::stat_videos, [](const GameStatistics& s) { return Count(s.VideosWatched()); }},
      {LString::stat_offline, [](const GameStatistics& s) { return Money(s.OfflineEarnings()); }},
      {LString::stat_time_played, [](const GameStatistics& s) { return StatisticsPage::DurationText(s.SecondsPlayed()); }},
      {LString::stat_first_started, [](const GameStatistics& s) { return StatisticsPage::DateText(s.FirstStarted()); }},
  };
  // Rows go down from 660 in steps of 58, which puts the tenth at 660 - 9 * 58 = 138. Rows 0, 2, 4
  // and so on get a stripe as high as the step, so striped and plain rows meet without gaps.
  float y = kFirstRowY;
  for (std::size_t i = 0; i < lines.size(); ++i, y -= kRowStep) {
    if (i % 2 == 0) Stripe(panel, "Stripe " + std::to_string(i), y, kRowStep);
    Row(panel, world, lines[i].key, y, lines[i].figure);
  }
}

// Each restaurant: its name, when it opened (or that it has not) and its best income per second.
void Restaurants(GameObject& panel, engine::World& world, float top) {
  Text(panel, "Restaurants", top, 0, {kPanelSize.x - 100, 60}, UIStyle::kOrange, engine::TextAlignment::Center,
       [] { return LocalizedUtil::T(LString::stat_restaurants); })
      .SetFontSize(40);
  // Without statistics at build time only the heading is made.
  const GameStatistics* stats = GameStatistics::Of(world);
  if (!stats) return;
  float y = top - 70;
  // With top at 60 the first row is centred at -10 and the tenth at -766, where its stripe ends at
  // -808, just inside the panel's lower edge at -820. More than ten restaurants need a smaller
  // step or a taller panel.
  for (std::size_t i = 0; i < stats->Restaurants().size(); ++i, y -= kRestaurantStep) {
    const std::string id = stats->Restaurants()[i].id;
    if (i % 2 == 0) Stripe(panel, "Stripe " + id, y, kRestaurantStep);
    // Finds the restaurant again by index at each refresh and keeps no pointer into the list,
    // which may have been replaced. The null result covers missing statistics and a shorter list.
    // The name label keeps the id from the build, so the list's order must not change while the
    // page lives.
    const auto figures = [&world, i]() -> const GameStatistics::RestaurantFigures* {
      const GameStatistics* s = GameStatistics::Of(world);
      return s && i < s->Restaurants().size() ? &s->Restaurants()[i] : nullptr;
    };
    Text(panel, "Restaurant " + id, y + 15, kLeftX - 40, {420, 40}, UIStyle::kInk, engine::TextAlignment::Left,
         [id] { return LocalizedUtil::T("res_" + id); });
    Text(panel, "Opened " + id, y - 20, kLeftX - 40, {420, 30}, SettingsLook::kMuted, engine::TextAlignment::Left,
         [figures] {
           const auto* f = figures();
           // An opening time of 0 or less means not opened, and so does a restaurant that can no
           // longer be found.
           if (!f || f->opened->Value() <= 0) return LocalizedUtil::T(LString::stat_not_opened);
           return LocalizedUtil::ToLocalized(LString::stat_opened, StatisticsPage::DateText(f->opened->Value()));
         })
        .SetFontSize(26);
    Text(panel, "Best " + id, y, kRightX - 20, {420, 50}, UIStyle::kInk, engine::TextAlignment::Right, [figures] {
      const auto* f = figures();
      return LocalizedUtil::ToLocalized(LString::stat_best_rate, Money(f ? f->bestRate->Value() : 0));
    });
  }
}

}  // namespace

void StatisticsPage::Show(engine::World& world) { ModMenu::Of(world).Cover({kPath}); }

void StatisticsPage::Build(GameObject& root) {
  root.AddComponent<engine::RectTransform>().SetStretch();
  UIStyle::Backdrop(root, SettingsLook::kPageBackground);
  GameObject& panel = UIStyle::Panel(root, "Panel", {0, 0}, kPanelSize);
  panel.AddComponent<UITweener>(UITweener::Kind::Pop);
  SettingsLook::Ribbon(panel, "Title", "", {0, kTitleY})
      .gameObject()
      .AddComponent<LocalizedText>(std::string(LString::stat_title));
  SettingsLook::CloseButton(panel).gameObject().AddComponent<MenuBackBtn>();  // destroys the page
  engine::World& world = root.world();
  Lifetime(panel, world);
  // Ten rows below the first comes to 660 - 580 = 80, and 20 more of space puts the restaurants'
  // heading at 60.
  Restaurants(panel, world, kFirstRowY - 10 * kRowStep - 20);
  root.AddComponent<SoundOnShow>(std::string(GameSounds::kPopupOpen));
  root.AddComponent<StatisticsPage>();
}

// Gives "-" for zero, for negative times and when the local time cannot be worked out. The date
// follows the device's time zone, so the same instant can show as different days on two devices.
std::string StatisticsPage::DateText(std::int64_t seconds) {
  if (seconds <= 0) return "-";
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!localtime_r(&time, &local)) return "-";
  // A date with a four-digit year takes 10 characters and the terminator.
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

// Negative input counts as 0 and a started minute is dropped: 3725 seconds give 62 minutes, passed
// on as "1" and "2". The minutes are not padded with a zero.
std::string StatisticsPage::DurationText(double seconds) {
  const auto minutes = static_cast<long long>(std::floor(std::max(0.0, seconds) / 60));
  return LocalizedUtil::ToLocalized(LString::stat_time_value, std::to_string(minutes / 60), std::to_string(minutes % 60));
}

// The timer first fires after a full second, so the direct Refresh keeps old figures from showing
// until then. Unscaled time keeps the page updating while the game's time is slowed or stopped.
void StatisticsPage::OnEnable() {
  Refresh();
  _timer = engine::Streams::Timer(kRefreshSeconds, kRefreshSeconds, engine::TimeMode::Unscaled).Subscribe(*this, [this] {
    Refresh();
  });
}

// Ends the updates while the page is hidden; OnEnable starts a new timer.
void StatisticsPage::OnDisable() { _timer.Unsubscribe(); }

// Goes through every LocalizedText below the page, captions and title included, so a new label
// needs no registration beyond that component.
void StatisticsPage::Refresh() {
  for (LocalizedText* label : gameObject().GetComponentsInChildren<LocalizedText>(true)) label->Refresh();
}

}  // namespace ui
