// A number-formatting culture: its name and the decimal mark of the numbers shown to the player.
//
// Only the decimal mark depends on the culture; parsers and stored texts always use '.', and
// the process locale is never changed.
#pragma once

#include <string>
#include <string_view>

namespace foundation {

class CultureInfo {
 public:
  CultureInfo(std::string name, char decimalMark) : _name(std::move(name)), _decimalMark(decimalMark) {}

  const std::string& Name() const { return _name; }
  char DecimalMark() const { return _decimalMark; }

  // A number written with '.' as its decimal point, shown in this culture.
  std::string Localize(std::string_view invariantNumber) const;

  bool operator==(const CultureInfo& other) const = default;

 private:
  std::string _name;
  char _decimalMark;
};

}  // namespace foundation
