// Looking texts up by key (with arguments), and the small text helpers of the text tables.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

class LocalizedUtil {
 public:
  // Stands for a line break inside a table text.
  static constexpr std::string_view NEWLINE_PLACEHOLDER = "$$$";
  static constexpr std::string_view NEWLINE = "\r\n";

  // The text of key, its "{0}", "{1}", ... replaced by the arguments' texts when there are
  // any. A missing key logs an error and gives the key itself.
  template <typename... Args>
  static std::string ToLocalized(std::string_view key, const Args&... args) {
    return Lookup(key, {ArgumentText(args)...});
  }
  template <typename... Args>
  static std::string T(std::string_view key, const Args&... args) {
    return ToLocalized(key, args...);
  }

  static std::string RecoverNewLine(std::string_view text);
  static std::string ReplaceNewLine(std::string_view text);
  // Whether text holds a CJK ideograph of U+4E00 ... U+9FA5 (text in UTF-8).
  static bool ContainChinese(std::string_view text);
  // Whether text holds such an ideograph or an ASCII letter.
  static bool ContainChineseOrEnglish(std::string_view text);

  // Composite formatting: "{N}" (a ",width" or ":format" part is accepted and ignored) becomes
  // argument N, "{{" and "}}" become single braces. A placeholder without its argument, or a
  // stray brace, is kept as written and logged.
  static std::string Format(std::string_view format, const std::vector<std::string>& args);

  // How an argument reads inside a text: numbers with the current culture's decimal mark.
  static std::string ArgumentText(std::string_view text) { return std::string(text); }
  static std::string ArgumentText(const char* text) { return text; }
  static std::string ArgumentText(const std::string& text) { return text; }
  static std::string ArgumentText(bool value) { return value ? "True" : "False"; }
  static std::string ArgumentText(std::integral auto value) { return std::to_string(value); }
  static std::string ArgumentText(double value);
  static std::string ArgumentText(float value) { return ArgumentText(static_cast<double>(value)); }

 private:
  static std::string Lookup(std::string_view key, const std::vector<std::string>& args);
};

}  // namespace foundation
