// The hidden period of house ads, from the configuration's "AdHideTime"
// [[StartDay, EndDay], [StartHour, EndHour]]: hidden on the days StartDay..EndDay (in the
// week order Monday first, Sunday last, wrapping over the week's end) from StartHour
// (inclusive) to EndHour (exclusive).
#pragma once

#include <ctime>
#include <optional>
#include <vector>

#include "foundation/json/Json.h"

namespace GameClient {

class AdShowTime {
 public:
  int StartDay = 0;  // day of week, 0 = Sunday ... 6 = Saturday
  int EndDay = 0;
  int StartHour = 0;  // hour of day
  int EndHour = 0;
  std::vector<int> weekDays;  // the days of the period, filled on each evaluation
  static const std::vector<int>& allWeekDays();  // 1, 2, 3, 4, 5, 6, 0

  // The rule in an "AdHideTime" value; none (logged) when it is not two arrays of two whole
  // numbers, or a day is not 0..6.
  static std::optional<AdShowTime> From(const foundation::JRef<foundation::JToken>& value);

  // Whether house ads may be shown at the local time now / at a given local time.
  bool IsShow();
  bool IsShow(const std::tm& local);
};

}  // namespace GameClient
