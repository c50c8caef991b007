#include "foundation/json/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "foundation/json/JsonException.h"
#include "foundation/json/NumberText.h"

namespace foundation {

enum class JsonReader::State : std::uint8_t {
  Start,        // before the root value
  ArrayFirst,   // after '['
  ArrayNext,    // after an element
  ArrayValue,   // after ','
  ObjectFirst,  // after '{'
  ObjectName,   // after ','
  ObjectColon,  // after a member name
  ObjectValue,  // after ':'
  ObjectNext,   // after a member value
  Done,         // the root value is complete
};

enum class JsonReader::Lexeme : std::uint8_t {
  ObjectStart, ObjectEnd, ArrayStart, ArrayEnd, Comma, Colon, String, Number, True, False, Null,
};

namespace {

enum class Action : std::uint8_t { Fail, Open, Close, Name, Scalar, Separator };  // what a lexeme does

constexpr std::size_t StateCount = 10;
constexpr std::size_t LexemeCount = 11;

// The grammar: what each lexeme does in each state (columns in Lexeme order:
// { } [ ] , : string number true false null).
constexpr Action F = Action::Fail, O = Action::Open, C = Action::Close, N = Action::Name,
                 V = Action::Scalar, P = Action::Separator;
constexpr Action Grammar[StateCount][LexemeCount] = {
    /* Start       */ {O, F, O, F, F, F, V, V, V, V, V},
    /* ArrayFirst  */ {O, F, O, C, F, F, V, V, V, V, V},
    /* ArrayNext   */ {F, F, F, C, P, F, F, F, F, F, F},
    /* ArrayValue  */ {O, F, O, F, F, F, V, V, V, V, V},
    /* ObjectFirst */ {F, C, F, F, F, F, N, F, F, F, F},
    /* ObjectName  */ {F, F, F, F, F, F, N, F, F, F, F},
    /* ObjectColon */ {F, F, F, F, F, P, F, F, F, F, F},
    /* ObjectValue */ {O, F, O, F, F, F, V, V, V, V, V},
    /* ObjectNext  */ {F, C, F, F, P, F, F, F, F, F, F},
    /* Done        */ {F, F, F, F, F, F, F, F, F, F, F},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    // Lone surrogates keep their three-byte form, so they print back as they came.
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// Length of the well-formed UTF-8 sequence at text (no overlong forms, no surrogates,
// nothing above U+10FFFF), 0 if there is none.
std::size_t Utf8SequenceLength(const char* text, const char* end) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = at(0);
  std::size_t length = 0;
  unsigned char low = 0x80;  // the range of the second byte
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (static_cast<std::size_t>(end - text) < length) return 0;
  if (at(1) < low || at(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((at(i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// Bytes a string takes over unchanged without a closer look.
struct PlainStringTable {
  bool plain[256] = {};
  constexpr PlainStringTable() {
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\'' && c != '\\';
  }
};
constexpr PlainStringTable PlainStringBytes;

// The first byte from p on that is not a space, tab, line feed or carriage return:
// indented text has long runs of them.
inline const char* SkipPlainWhiteSpace(const char* p, const char* end) {
  auto isSpace = [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; };
  if (p == end || !isSpace(*p)) return p;
#if defined(__SSE2__)
  while (end - p >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i space = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')),
                                                    _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))),
                                       _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')),
                                                    _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'))));
    const unsigned other = ~static_cast<unsigned>(_mm_movemask_epi8(space)) & 0xFFFFu;
    if (other != 0) return p + __builtin_ctz(other);
    p += 16;
  }
#endif
  while (p != end && isSpace(*p)) ++p;
  return p;
}

// The first byte from p on that a string cannot take over without a closer look: the
// quote, a backslash, a control character or a byte of a multi-byte sequence.
const char* SkipPlainStringBytes(const char* p, const char* end, char quote) {
#if defined(__SSE2__)
  const __m128i quotes = _mm_set1_epi8(quote);
  const __m128i backslashes = _mm_set1_epi8('\\');
  const __m128i space = _mm_set1_epi8(0x20);
  while (end - p >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // As signed bytes, both the control characters and the bytes from 0x80 on are below 0x20.
    const __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quotes), _mm_cmpeq_epi8(bytes, backslashes)),
                                         _mm_cmplt_epi8(bytes, space));
    const int mask = _mm_movemask_epi8(special);
    if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
    p += 16;
  }
#endif
  while (p != end && PlainStringBytes.plain[static_cast<unsigned char>(*p)]) ++p;
  return p;
}

// The float nearest to mantissa x 10^exponent, when double arithmetic settles it:
// the mantissa cut to 15 digits and the power of ten are exact in a double, and a
// correctly rounded product or quotient that is no float midpoint rounds to the same
// float as the exact value. A cut mantissa is tried at both ends of what it stands for.
// False (nothing decided) otherwise, also near the ends of the float range.
bool QuickFloat(std::uint64_t mantissa, long long exponent, bool negative, float& result) {
  static constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  static constexpr std::uint64_t Limit = 1000000000000000ULL;  // 10^15
  if (mantissa == 0) {
    result = negative ? -0.0f : 0.0f;
    return true;
  }
  bool cut = false;
  while (mantissa >= Limit) {
    cut = cut || mantissa % 10 != 0;
    mantissa /= 10;
    ++exponent;
  }
  if (exponent < -22 || exponent > 22) return false;
  auto scale = [exponent](std::uint64_t m) {
    const double value = static_cast<double>(m);
    return exponent >= 0 ? value * Powers[exponent] : value / Powers[-exponent];
  };
  auto settled = [](double value) {
    // A float midpoint has exactly the bit below the float's last one set in the double.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool midpoint = (bits & 0x1FFFFFFFULL) == 0x10000000ULL;
    return !midpoint && value >= 1.2e-38 && value <= 3.4e38;
  };
  const double low = scale(mantissa);
  if (!settled(low)) return false;
  const auto nearest = static_cast<float>(low);
  if (cut) {
    const double high = scale(mantissa + 1);
    if (!settled(high) || static_cast<float>(high) != nearest) return false;
  }
  result = negative ? -nearest : nearest;
  return true;
}

}  // namespace

JsonReader::JsonReader(std::string_view text)
    : _begin(text.data()), _pos(text.data()), _end(text.data() + text.size()), _state(State::Start) {
  // A byte-order mark is not part of the text.
  if (text.size() >= 3 && std::memcmp(_pos, "\xEF\xBB\xBF", 3) == 0) _pos += 3;
}

void JsonReader::Close() { _closed = true; }

JBoxedValue JsonReader::Value() const {
  switch (_token) {
    case JsonToken::PropertyName:
    case JsonToken::String: return std::string(_string);
    case JsonToken::Int: return IntValue();
    case JsonToken::Long: return _long;
    case JsonToken::Float: return _float;
    case JsonToken::Double: return _double;
    case JsonToken::Boolean: return _bool;
    default: return std::monostate();
  }
}

bool JsonReader::Read() {
  if (_closed) return false;
  if (_state == State::Done) {
    // Look one token beyond the value: a character that cannot begin one fails the
    // read, anything else after the value is left unread.
    SkipSpaceAndComments();
    if (_pos != _end && !CanBeginToken(*_pos)) FailCharacter(_pos);
    _token = JsonToken::None;
    _closed = true;
    return false;
  }
  for (;;) {
    // Compact text has no white space between tokens: test one byte before calling.
    if (_pos != _end && static_cast<unsigned char>(*_pos) <= '/') SkipSpaceAndComments();
    if (_pos == _end) {
      if (_state != State::Start) FailIncomplete();
      _token = JsonToken::None;
      _closed = true;
      return false;
    }
    // One dispatch on the first character lexes the token and applies the grammar.
    const State state = _state;
    auto check = [state](Lexeme lexeme) {
      const Action action = Grammar[static_cast<std::size_t>(state)][static_cast<std::size_t>(lexeme)];
      if (action == Action::Fail) FailToken(lexeme);
      return action;
    };
    const char c = *_pos;
    switch (c) {
      case '{':
      case '[': {
        const bool isObject = c == '{';
        ++_pos;
        check(isObject ? Lexeme::ObjectStart : Lexeme::ArrayStart);
        if (_depth == MaxDepth) {
          throw JsonException("Input nests deeper than " + std::to_string(MaxDepth) + " levels");
        }
        _open[_depth++] = isObject;
        _state = isObject ? State::ObjectFirst : State::ArrayFirst;
        _token = isObject ? JsonToken::ObjectStart : JsonToken::ArrayStart;
        return true;
      }
      case '}':
      case ']': {
        const bool isObject = c == '}';
        ++_pos;
        check(isObject ? Lexeme::ObjectEnd : Lexeme::ArrayEnd);
        _token = isObject ? JsonToken::ObjectEnd : JsonToken::ArrayEnd;
        --_depth;
        ValueDone();
        return true;
      }
      case ',':
        ++_pos;
        check(Lexeme::Comma);
        _state = state == State::ArrayNext ? State::ArrayValue : State::ObjectName;
        continue;
      case ':':
        ++_pos;
        check(Lexeme::Colon);
        _state = State::ObjectValue;
        continue;
      case '\'':
        if (!_allowSingleQuotes) FailCharacter(_pos);
        [[fallthrough]];
      case '"':
        ReadString(c);
        if (check(Lexeme::String) == Action::Name) {
          _token = JsonToken::PropertyName;
          _state = State::ObjectColon;
        } else {
          _token = JsonToken::String;
          ValueDone();
        }
        return true;
      case 't':
        ReadLiteral("true");
        check(Lexeme::True);
        _token = JsonToken::Boolean, _bool = true;
        ValueDone();
        return true;
      case 'f':
        ReadLiteral("false");
        check(Lexeme::False);
        _token = JsonToken::Boolean, _bool = false;
        ValueDone();
        return true;
      case 'n':
        ReadLiteral("null");
        check(Lexeme::Null);
        _token = JsonToken::Null;
        ValueDone();
        return true;
      default:
        if (c != '-' && !IsDigit(c)) FailCharacter(_pos);
        ReadNumber();  // sets _token to the number's class
        check(Lexeme::Number);
        ValueDone();
        return true;
    }
  }
}

void JsonReader::ValueDone() {
  if (_depth == 0) {
    _state = State::Done;
    _endOfJson = true;
  } else {
    _state = _open[_depth - 1] ? State::ObjectNext : State::ArrayNext;
  }
}

bool JsonReader::CanBeginToken(char c) const {
  switch (c) {
    case '{': case '}': case '[': case ']': case ',': case ':': case '"': case '-':
    case 't': case 'f': case 'n': return true;
    case '\'': return _allowSingleQuotes;
    default: return IsDigit(c);
  }
}

void JsonReader::SkipSpaceAndComments() {
  _pos = SkipPlainWhiteSpace(_pos, _end);
  if (_pos == _end || (*_pos != '/' && !NumberText::IsWhiteSpace(*_pos))) return;
  while (_pos != _end) {
    const char c = *_pos;
    if (NumberText::IsWhiteSpace(c)) {
      ++_pos;
      continue;
    }
    if (c != '/' || !_allowComments) return;
    if (_pos + 1 == _end) FailCharacter(_pos);
    if (_pos[1] == '/') {
      _pos += 2;
      while (_pos != _end && *_pos != '\n' && *_pos != '\r') ++_pos;
    } else if (_pos[1] == '*') {
      const char* close = nullptr;
      for (const char* p = _pos + 2; p + 1 < _end; ++p) {
        if (p[0] == '*' && p[1] == '/') {
          close = p;
          break;
        }
      }
      _pos = close ? close + 2 : _end;  // an open comment runs to the end of the text
    } else {
      FailCharacter(_pos);
    }
  }
}

void JsonReader::ReadLiteral(std::string_view word) {
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (_pos + i == _end) FailIncomplete();
    if (_pos[i] != word[i]) FailCharacter(_pos + i);
  }
  _pos += word.size();
}

void JsonReader::ReadString(char quote) {
  const char* start = ++_pos;
  const char* p = start;
  bool copying = false;  // false while the string is a plain view of the text
  auto beginCopy = [&]() {
    if (!copying) _scratch.clear();
    copying = true;
    _scratch.append(start, p);
  };
  for (;;) {
    p = SkipPlainStringBytes(p, _end, quote);
    if (p == _end) FailIncomplete();
    const auto c = static_cast<unsigned char>(*p);
    if (c == static_cast<unsigned char>(quote)) {
      if (copying) {
        _scratch.append(start, p);
        _string = _scratch;
      } else {
        _string = std::string_view(start, static_cast<std::size_t>(p - start));
      }
      _pos = p + 1;
      return;
    }
    if (c == '"' || c == '\'') {  // the other kind of quote
      ++p;
    } else if (c >= 0x80) {
      if (const std::size_t length = Utf8SequenceLength(p, _end)) {
        p += length;
      } else {
        // Malformed UTF-8 reads as U+FFFD, so that the tree only ever holds text.
        beginCopy();
        _scratch.append("\xEF\xBF\xBD");
        start = ++p;
      }
    } else if (c == '\\') {
      beginCopy();
      _pos = p;
      ReadEscape();
      start = p = _pos;
    } else {
      FailCharacter(p);  // a control character must be escaped
    }
  }
}

void JsonReader::ReadEscape() {
  ++_pos;  // the backslash
  if (_pos == _end) FailIncomplete();
  const char c = *_pos++;
  switch (c) {
    case '"': case '\'': case '\\': case '/': _scratch.push_back(c); return;
    case 'b': _scratch.push_back('\b'); return;
    case 'f': _scratch.push_back('\f'); return;
    case 'n': _scratch.push_back('\n'); return;
    case 'r': _scratch.push_back('\r'); return;
    case 't': _scratch.push_back('\t'); return;
    case 'u': break;
    default: FailCharacter(_pos - 1);
  }
  auto readUnit = [this]() {
    std::uint32_t unit = 0;
    for (int i = 0; i < 4; ++i) {
      if (_pos == _end) FailIncomplete();
      const int digit = HexValue(*_pos);
      if (digit < 0) FailCharacter(_pos);
      unit = unit * 16 + static_cast<std::uint32_t>(digit);
      ++_pos;
    }
    return unit;
  };
  std::uint32_t code = readUnit();
  // A high surrogate directly followed by an escaped low one is one character.
  if (code >= 0xD800 && code <= 0xDBFF && _end - _pos >= 6 && _pos[0] == '\\' && _pos[1] == 'u') {
    const char* save = _pos;
    _pos += 2;
    bool isHex = true;
    for (int i = 0; i < 4; ++i) isHex = isHex && HexValue(_pos[i]) >= 0;
    const std::uint32_t low = isHex ? readUnit() : 0;
    if (low >= 0xDC00 && low <= 0xDFFF) {
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    } else {
      _pos = save;
    }
  }
  AppendUtf8(_scratch, code);
}

void JsonReader::ReadNumber() {
  const char* const start = _pos;
  const char* p = _pos;
  const char* const end = _end;
  auto requireDigit = [&]() {
    if (p == end) FailIncomplete();
    if (!IsDigit(*p)) FailCharacter(p);
  };
  const bool negative = *p == '-';
  if (negative) ++p;
  requireDigit();
  // The digits are gathered on the way: the integer part for integers (18 digits always
  // fit 64 bits), and up to 19 significant digits with their decimal exponent for the
  // quick float conversion.
  std::uint64_t mantissa = 0;
  const char* const digits = p;
  if (*p == '0') {
    ++p;
  } else {
    for (; p != end && IsDigit(*p); ++p) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
  }
  const std::size_t integerDigits = static_cast<std::size_t>(p - digits);
  bool fractional = false;
  int significant = mantissa == 0 ? 0 : static_cast<int>(integerDigits);
  bool tooManyDigits = integerDigits > 19;
  long long exponent = 0;
  if (p != end && *p == '.') {
    fractional = true;
    ++p;
    requireDigit();
    for (; p != end && IsDigit(*p); ++p) {
      const unsigned digit = static_cast<unsigned>(*p - '0');
      if (significant == 19) {
        tooManyDigits = tooManyDigits || digit != 0;
        continue;
      }
      if (mantissa != 0 || digit != 0) {
        mantissa = mantissa * 10 + digit;
        ++significant;
      }
      --exponent;
    }
  }
  if (p != end && (*p == 'e' || *p == 'E')) {
    fractional = true;
    ++p;
    const bool negativeExponent = p != end && *p == '-';
    if (p != end && (*p == '+' || *p == '-')) ++p;
    requireDigit();
    long long written = 0;
    for (; p != end && IsDigit(*p); ++p) written = std::min(written * 10 + (*p - '0'), 1000000000LL);
    exponent += negativeExponent ? -written : written;
  }
  _pos = p;
  const std::string_view text(start, static_cast<std::size_t>(p - start));
  if (!fractional) {
    bool fits = integerDigits <= 18;
    if (fits) {
      _long = negative ? -static_cast<std::int64_t>(mantissa) : static_cast<std::int64_t>(mantissa);
    } else {
      const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), _long);
      fits = error == std::errc() && stop == text.data() + text.size();
    }
    if (fits) {
      const bool fitsInt = _long >= std::numeric_limits<std::int32_t>::min() &&
                           _long <= std::numeric_limits<std::int32_t>::max();
      _token = fitsInt ? JsonToken::Int : JsonToken::Long;
      return;
    }
    // Beyond 64 bits: held as a fractional number would be.
  }
  if (!tooManyDigits && QuickFloat(mantissa, exponent, negative, _float)) {
    _token = JsonToken::Float;
    return;
  }
  ClassifyFraction(text);
}

// A fractional number is a float whenever it lies within float range, else a double.
void JsonReader::ClassifyFraction(std::string_view text) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), _float);
  (void)end;
  if (error == std::errc()) {
    _token = JsonToken::Float;
    return;
  }
  if (const auto tiny = NumberText::ParseFloat(text)) {  // too small for a float: zero
    _float = *tiny;
    _token = JsonToken::Float;
    return;
  }
  const auto wide = NumberText::ParseDouble(text);
  _double = wide ? *wide : (text[0] == '-' ? -1 : 1) * std::numeric_limits<double>::infinity();
  _token = JsonToken::Double;
}

void JsonReader::FailCharacter(const char* at) const {
  std::string shown;
  const auto c = static_cast<unsigned char>(*at);
  if (c >= 0x20 && c < 0x7F) {
    shown.push_back(static_cast<char>(c));
  } else if (const std::size_t length = c >= 0x80 ? Utf8SequenceLength(at, _end) : 0) {
    shown.assign(at, length);
  } else {
    constexpr char hex[] = "0123456789ABCDEF";
    shown = std::string("\\u00") + hex[c >> 4] + hex[c & 0xF];
  }
  throw JsonException("Invalid character '" + shown + "' in input string");
}

void JsonReader::FailToken(Lexeme lexeme) {
  static constexpr const char* Names[LexemeCount] = {"123", "125", "91", "93", "44", "58",
                                                     "String", "Number", "True", "False", "Null"};
  throw JsonException(std::string("Invalid token '") + Names[static_cast<std::size_t>(lexeme)] +
                      "' in input string");
}

void JsonReader::FailIncomplete() { throw JsonException("Input doesn't evaluate to proper JSON text"); }

}  // namespace foundation
