/*
 * Reads the system clock as whole Unix seconds, and writes such a value as local-time text by
 * scanning a format for groups of letters.
 */
#include "ui/widgets/TimeUtil.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace ui {

std::int64_t TimeUtil::Timestamp() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string TimeUtil::FormatTime(std::int64_t timestamp, std::string_view format) {
  const std::time_t t = static_cast<std::time_t>(timestamp);
  std::tm local{};
  localtime_r(&t, &local);
  struct Token {
    std::string_view letters;
    int value;
    int width;
  };
  // Matching is case-sensitive: MM is the month, mm the minute. tm_year counts from 1900 and
  // tm_mon from 0, hence the additions.
  const Token tokens[] = {{"yyyy", local.tm_year + 1900, 4}, {"MM", local.tm_mon + 1, 2}, {"dd", local.tm_mday, 2},
                          {"HH", local.tm_hour, 2},          {"mm", local.tm_min, 2},     {"ss", local.tm_sec, 2}};
  std::string out;
  for (std::size_t i = 0; i < format.size();) {
    bool matched = false;
    // substr stops at the format's end, so a short tail such as yyy matches no token and is copied
    // letter by letter.
    for (const Token& token : tokens)
      if (format.substr(i, token.letters.size()) == token.letters) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%0*d", token.width, token.value);
        out += digits;
        i += token.letters.size();
        matched = true;
        break;
      }
    if (!matched) out += format[i++];
  }
  return out;
}

}  // namespace ui
