// The parameters of a statistics event: as the game hands them (texts, numbers of any
// built-in kind, flags) and as they reach the host's analytics (texts and numbers only).
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace GameClient {

// One value as the game gives it. Every built-in number kind converts implicitly and is
// kept as a number; a flag is neither a text nor a number.
class StatValue {
 public:
  using Variant = std::variant<std::string, std::int64_t, std::uint64_t, double, bool>;

  StatValue(std::string text) : _value(std::move(text)) {}  // NOLINT: parameters are written as literals
  StatValue(std::string_view text) : _value(std::string(text)) {}  // NOLINT
  StatValue(const char* text) : _value(std::string(text)) {}  // NOLINT
  StatValue(bool flag) : _value(flag) {}  // NOLINT
  template <std::signed_integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  StatValue(T number) : _value(static_cast<std::int64_t>(number)) {}  // NOLINT
  template <std::unsigned_integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  StatValue(T number) : _value(static_cast<std::uint64_t>(number)) {}  // NOLINT
  template <std::floating_point T>
  StatValue(T number) : _value(static_cast<double>(number)) {}  // NOLINT

  const Variant& value() const { return _value; }

 private:
  Variant _value;
};

using StatParams = std::map<std::string, StatValue, std::less<>>;

// A value as the host receives it: a text, or a number (the bridge passes it as a double).
using HostValue = std::variant<std::string, double>;
using HostParams = std::map<std::string, HostValue, std::less<>>;

// The same keys with each value normalised: a text is kept, a number is kept as a number,
// anything else becomes its text form ("true" / "false" for a flag).
HostParams NormaliseStatParams(const StatParams& params);

}  // namespace GameClient
