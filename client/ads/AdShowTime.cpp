/*
 * Reads the hiding period from configuration and tests a local time against it. From builds a rule
 * only from a valid value; IsShow then expands its days into weekDays by their place in the
 * Monday-first week and negates the hidden result. Evaluation rewrites weekDays, so one rule must
 * not be evaluated by two threads at once.
 */
#include "client/ads/AdShowTime.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace GameClient {
namespace {

// Truncation shows up in the comparison: 8.0 is accepted, while 8.5 becomes 8 and is rejected.
std::optional<int> WholeNumber(const foundation::JRef<foundation::JToken>& value) {
  if (!value || !value->IsNumber()) return std::nullopt;
  const double number = value->AsDouble();
  if (number != static_cast<double>(static_cast<int>(number))) return std::nullopt;
  return static_cast<int>(number);
}

std::optional<std::pair<int, int>> Pair(const foundation::JRef<foundation::JToken>& value) {
  if (!value || !value->IsArray() || value->Count() != 2) return std::nullopt;
  const auto first = WholeNumber((*value)[0]);
  const auto second = WholeNumber((*value)[1]);
  if (!first || !second) return std::nullopt;
  return std::pair{*first, *second};
}

}  // namespace

const std::vector<int>& AdShowTime::allWeekDays() {
  static const std::vector<int> days = {1, 2, 3, 4, 5, 6, 0};
  return days;
}

std::optional<AdShowTime> AdShowTime::From(const foundation::JRef<foundation::JToken>& value) {
  std::optional<std::pair<int, int>> days, hours;
  if (value && value->IsArray() && value->Count() == 2) {
    days = Pair((*value)[0]);
    hours = Pair((*value)[1]);
  }
  const auto isDay = [](int day) { return day >= 0 && day <= 6; };
  // A wrong outer shape leaves both pairs empty, so it ends in the same warning. Hours are not
  // limited here; an end hour of 24 hides through the end of the day.
  if (!days || !hours || !isDay(days->first) || !isDay(days->second)) {
    engine::Log::Warning("AdHideTime is not [[startDay, endDay], [startHour, endHour]] with days 0..6 (",
                         value ? value->ToString() : std::string("null"), "); house ads are not hidden");
    return std::nullopt;
  }
  AdShowTime rule;
  rule.StartDay = days->first;
  rule.EndDay = days->second;
  rule.StartHour = hours->first;
  rule.EndHour = hours->second;
  return rule;
}

bool AdShowTime::IsShow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return IsShow(local);
}

bool AdShowTime::IsShow(const std::tm& local) {
  const std::vector<int>& week = allWeekDays();
  // A day outside 0..6 would yield the position past the end and break the ranges below, which is
  // why From rejects it.
  const auto position = [&week](int day) { return static_cast<std::size_t>(std::find(week.begin(), week.end(), day) - week.begin()); };
  const std::size_t i = position(StartDay), j = position(EndDay);
  weekDays.clear();
  // Friday to Monday (5 to 1) has positions 4 and 0, so the other branch joins {1} with {5, 6, 0}.
  // Saturday to Sunday (6 to 0) has positions 5 and 6 and stays one run.
  if (j >= i) {
    weekDays.assign(week.begin() + static_cast<std::ptrdiff_t>(i), week.begin() + static_cast<std::ptrdiff_t>(j) + 1);
  } else {
    weekDays.assign(week.begin(), week.begin() + static_cast<std::ptrdiff_t>(j) + 1);
    weekDays.insert(weekDays.end(), week.begin() + static_cast<std::ptrdiff_t>(i), week.end());
  }
  const bool today = std::find(weekDays.begin(), weekDays.end(), local.tm_wday) != weekDays.end();
  // With hours 8 and 20, 8:00 is hidden and 20:00 is shown; equal hours hide nothing.
  const bool hidden = today && StartHour <= local.tm_hour && local.tm_hour < EndHour;
  return !hidden;
}

}  // namespace GameClient
