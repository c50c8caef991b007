// Where the game's statistics events go: an event ID and its text parameters. The analytics
// module of the platform client takes them to the host; until one is attached they are
// written to the debug log only, so the game runs the same without one.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class StatReporter {
 public:
  // Parameter name and value, in the order they were given.
  using Params = std::vector<std::pair<std::string, std::string>>;

  static constexpr std::string_view kSpendMoney = "消耗货币";
  static constexpr std::string_view kRewardedVideo = "使用激励视频";

  virtual ~StatReporter() = default;
  virtual void Trigger(std::string_view id, const Params& params);
};

}  // namespace game
