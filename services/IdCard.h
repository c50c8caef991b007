// The form of a Chinese resident ID number and the holder's name, as the identity binding
// checks them: 18 characters (17 digits, then a digit or X, the ISO 7064 MOD 11-2 check
// character, with a real birth date) or the old 15 digits (a real birth date, no check).
#pragma once

#include <string_view>

namespace services {

class IdCard {
 public:
  static bool ValidNumber(std::string_view id);
  // 2 to 20 characters, each a CJK ideograph or the middle dot.
  static bool ValidName(std::string_view name);
  // The check character of the first 17 digits.
  static char CheckCharacter(std::string_view first17);
};

}  // namespace services
