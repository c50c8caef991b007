/*
 * Checks the form of an ID number and a name by arithmetic on their characters alone, with no
 * lookup or shared state. ValidNumber tests length and digits before it takes the text apart.
 */
#include "services/IdCard.h"

#include <algorithm>
#include <string>

namespace services {
namespace {

bool Digits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Number(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// The month is checked first because it indexes the table. 29 February passes in 2000 but not in
// 1900.
bool ValidDate(int year, int month, int day) {
  if (month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

}  // namespace

// Needs at least 17 characters, all digits, which ValidNumber ensures. A weighted sum of 167
// leaves 2 after division by 11, which picks X.
char IdCard::CheckCharacter(std::string_view first17) {
  static constexpr int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  static constexpr const char* kChecks = "10X98765432";
  int sum = 0;
  for (std::size_t i = 0; i < 17; ++i) sum += (first17[i] - '0') * kWeights[i];
  return kChecks[sum % 11];
}

bool IdCard::ValidNumber(std::string_view id) {
  if (id.size() == 15) {
    if (!Digits(id) || id[0] == '0') return false;
    // The old form has a two-digit year, read as 19xx: 850230 means 30 February 1985 and is
    // refused.
    return ValidDate(1900 + Number(id.substr(6, 2)), Number(id.substr(8, 2)), Number(id.substr(10, 2)));
  }
  if (id.size() != 18 || !Digits(id.substr(0, 17)) || id[0] == '0') return false;
  const int year = Number(id.substr(6, 4));
  if (year < 1800 || year > 2399 || !ValidDate(year, Number(id.substr(10, 2)), Number(id.substr(12, 2)))) return false;
  const char last = id[17] == 'x' ? 'X' : id[17];
  return last == CheckCharacter(id.substr(0, 17));
}

// Decodes UTF-8 by hand, so the limits count characters and not bytes. The bytes E5 BC A0 give
// 0x5F20, an ideograph; an ASCII letter fails at once.
bool IdCard::ValidName(std::string_view name) {
  int count = 0;
  for (std::size_t i = 0; i < name.size();) {
    const auto b = static_cast<unsigned char>(name[i]);
    char32_t c = 0;
    if (b == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) == 0xB7) {
      c = 0xB7;
      i += 2;
    } else if ((b >> 4) == 0xE && i + 2 < name.size()) {
      c = static_cast<char32_t>(((b & 0x0F) << 12) | ((static_cast<unsigned char>(name[i + 1]) & 0x3F) << 6) |
                                (static_cast<unsigned char>(name[i + 2]) & 0x3F));
      i += 3;
    } else {
      return false;
    }
    const bool ideograph = (c >= 0x4E00 && c <= 0x9FA5) || (c >= 0xF900 && c <= 0xFA2D);
    if (!ideograph && c != 0xB7) return false;
    ++count;
  }
  return count >= 2 && count <= 20;
}

}  // namespace services
