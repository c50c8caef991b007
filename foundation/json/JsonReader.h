// Reads JSON text one token at a time, checking the grammar as it goes. Beyond the
// standard it accepts comments and single-quoted strings (both on by default).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/json/JBoxedValue.h"
#include "foundation/json/JsonToken.h"

namespace foundation {

class JsonReader {
 public:
  // Collections nested deeper than this fail the read.
  static constexpr std::size_t MaxDepth = 512;

  // The text must outlive the reader.
  explicit JsonReader(std::string_view text);

  // Advances to the next token; false at the end of the first complete value, or when
  // the text holds no token at all. Raises JsonException for malformed text.
  bool Read();
  JsonToken Token() const { return _token; }
  // The current token's value (a name for PropertyName), monostate for punctuation and null.
  JBoxedValue Value() const;

  // Typed views of the current value, valid until the next Read.
  std::string_view StringValue() const { return _string; }
  bool BoolValue() const { return _bool; }
  std::int32_t IntValue() const { return static_cast<std::int32_t>(_long); }
  std::int64_t LongValue() const { return _long; }
  float FloatValue() const { return _float; }
  double DoubleValue() const { return _double; }
  // Number of collections open around the current token.
  std::size_t Depth() const { return _depth; }

  bool AllowComments() const { return _allowComments; }
  void SetAllowComments(bool value) { _allowComments = value; }
  bool AllowSingleQuotedStrings() const { return _allowSingleQuotes; }
  void SetAllowSingleQuotedStrings(bool value) { _allowSingleQuotes = value; }
  // For object mappers: skip members that have no counterpart. The reader itself reads
  // every member either way.
  bool SkipNonMembers() const { return _skipNonMembers; }
  void SetSkipNonMembers(bool value) { _skipNonMembers = value; }

  // The whole text has been consumed.
  bool EndOfInput() const { return _pos == _end; }
  // The first complete value has been read.
  bool EndOfJson() const { return _endOfJson; }
  // Ends reading: Read returns false from now on.
  void Close();

 private:
  enum class State : std::uint8_t;
  enum class Lexeme : std::uint8_t;

  void SkipSpaceAndComments();
  void ReadString(char quote);
  void ReadEscape();
  void ReadNumber();
  void ReadLiteral(std::string_view word);
  void ClassifyFraction(std::string_view text);
  [[noreturn]] void FailCharacter(const char* at) const;
  [[noreturn]] static void FailToken(Lexeme lexeme);
  [[noreturn]] static void FailIncomplete();
  bool CanBeginToken(char c) const;
  void ValueDone();

  const char* _begin;
  const char* _pos;
  const char* _end;
  State _state;
  std::array<bool, MaxDepth> _open;  // per open collection: true for an object
  std::size_t _depth = 0;
  JsonToken _token = JsonToken::None;
  std::string_view _string;
  std::string _scratch;  // unescaped string text
  std::int64_t _long = 0;
  double _double = 0;
  float _float = 0;
  bool _bool = false;
  bool _endOfJson = false;
  bool _closed = false;
  bool _allowComments = true;
  bool _allowSingleQuotes = true;
  bool _skipNonMembers = true;
};

}  // namespace foundation
