// Unix time and its text: the current time in seconds, and a time written with a format
// of the letters yyyy, MM, dd, HH, mm, ss (other characters are copied), in local time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

class TimeUtil {
 public:
  static constexpr std::string_view kDefaultFormat = "yyyy-MM-dd HH:mm:ss";

  static std::int64_t Timestamp();
  static std::string FormatTime(std::int64_t timestamp, std::string_view format = kDefaultFormat);
};

}  // namespace ui
