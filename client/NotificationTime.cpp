/*
 * Turns a time of day or a delay into Unix seconds, reading the present from a clock that can be
 * replaced.
 */
#include "client/NotificationTime.h"

#include <ctime>

namespace GameClient {
namespace {

std::function<std::int64_t()>& Clock() {
  static std::function<std::int64_t()> clock;
  return clock;
}

}  // namespace

std::int64_t NotificationTime::Now() {
  if (Clock()) return Clock()();
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void NotificationTime::SetClock(std::function<std::int64_t()> clock) { Clock() = std::move(clock); }

std::int64_t NotificationTime::ToDateTime() {
  const std::int64_t now = Now();
  if (AddSecond != 0) return now + AddSecond;
  const std::time_t t = static_cast<std::time_t>(now);
  std::tm local{};
  localtime_r(&t, &local);
  // The filled-in values stay in the object, so a later call reuses this hour. At 14:25:40 with
  // all three fields -1 the result is 14:00:00 today.
  if (Hour == -1) Hour = local.tm_hour;
  if (Minute == -1) Minute = 0;
  if (Second == -1) Second = 0;
  local.tm_hour = Hour;
  local.tm_min = Minute;
  local.tm_sec = Second;
  // Lets mktime work out whether daylight saving applies at the new time of day.
  local.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&local));
}

}  // namespace GameClient
