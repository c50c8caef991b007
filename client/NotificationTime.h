// When a local notification fires: a time of day today (-1 fields replaced: the hour by the
// current one, minute and second by 0), or now plus AddSecond seconds when that is not 0.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace GameClient {

struct NotificationTime {
  int Hour = -1;
  int Minute = -1;
  int Second = -1;
  int AddSecond = 0;

  // Local time as Unix seconds; tests replace it (an empty function restores the clock).
  static std::int64_t Now();
  static void SetClock(std::function<std::int64_t()> clock);

  // Unix seconds of the moment; it may lie in the past. Replaces the -1 fields.
  std::int64_t ToDateTime();
  std::int64_t ToTimeMillis() { return ToDateTime() * 1000; }
};

struct NotificationInfo {
  std::string Title;
  std::string Message;
  NotificationTime Time;
};

}  // namespace GameClient
