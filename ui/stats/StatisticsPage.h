// The statistics page: the lifetime figures (money earned and spent, customers served and
// angry, items eaten, tips, videos, offline earnings, time played, the first start) and
// each restaurant's opening date and best income per second. It is the template
// "UI/StatisticsPage", opened from the settings panel over ModMenu; Back closes it. Its
// figures follow the game each second and the language at once.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/event/Subscription.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace ui {

class StatisticsPage : public engine::Component {
 public:
  static constexpr const char* kPath = "UI/StatisticsPage";
  static constexpr double kRefreshSeconds = 1;

  static void Build(engine::GameObject& root);
  // Covers ModMenu's current page with it.
  static void Show(engine::World& world);

  // A date of seconds since 1970 as the local year-month-day ("2026-12-25").
  static std::string DateText(std::int64_t seconds);
  // Played seconds as whole hours and minutes in the current language.
  static std::string DurationText(double seconds);

  // Takes the current figures into every label.
  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription _timer;
};

}  // namespace ui
