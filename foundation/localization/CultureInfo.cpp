/*
 * Turns a number text written with '.' into its shown form, changing only the mark.
 */
#include "foundation/localization/CultureInfo.h"

#include <algorithm>

namespace foundation {

// Works on a copy, and every '.' is replaced: with ',' as the mark, "12.5" becomes "12,5".
std::string CultureInfo::Localize(std::string_view invariantNumber) const {
  std::string text(invariantNumber);
  if (_decimalMark != '.') std::replace(text.begin(), text.end(), '.', _decimalMark);
  return text;
}

}  // namespace foundation
