/*
 * Turns single values or whole token trees into JSON text, building it in a string that is kept
 * larger than the text so that bytes can be stored straight through a pointer. Each public value
 * call runs a check-and-separator step, stores its characters, then runs a closing step that marks
 * a finished document and may pass the text to a stream. A stack of open collections decides
 * commas, indentation and whether a name or a value is due, so a member's name has to be written
 * before its value. A token tree takes only its place from that stack and tracks its own nesting
 * while it prints. The spare room at the end of the string is cut off by Flush, which the
 * destructor also calls.
 */
#include "foundation/json/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ostream>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "foundation/json/JArray.h"
#include "foundation/json/JBool.h"
#include "foundation/json/JDouble.h"
#include "foundation/json/JFloat.h"
#include "foundation/json/JInt.h"
#include "foundation/json/JLong.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JString.h"
#include "foundation/json/JsonException.h"
#include "foundation/json/NumberText.h"

namespace foundation {
namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

// Bytes that go into a quoted string unchanged: printable ASCII except '"' and '\'.
struct PlainTable {
  bool plain[256] = {};
  constexpr PlainTable() {
    for (int c = 0x20; c <= 0x7E; ++c) plain[c] = c != '"' && c != '\\';
  }
};
constexpr PlainTable Plain;

char* PutUnit(char* out, std::uint32_t unit) {
  out[0] = '\\';
  out[1] = 'u';
  out[2] = HexDigits[(unit >> 12) & 0xF];
  out[3] = HexDigits[(unit >> 8) & 0xF];
  out[4] = HexDigits[(unit >> 4) & 0xF];
  out[5] = HexDigits[unit & 0xF];
  return out + 6;
}

// Decodes one UTF-8 sequence at text[i] (three-byte forms of surrogates included, so a
// lone surrogate read from a \u escape prints back the same); 0xFFFD and one byte for
// anything malformed.
std::uint32_t DecodeUtf8(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  std::uint32_t code = 0;
  // The smallest code point that needs this sequence length. The check after the loop uses it to
  // turn down overlong forms, such as E0 80 80, which decodes to 0.
  std::uint32_t minimum = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1Fu, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0Fu, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07u, minimum = 0x10000;
  } else {
    // Stray continuation bytes, C0 and C1 (which could only begin overlong forms) and F5 upwards
    // land here.
    ++i;
    return 0xFFFD;
  }
  // A sequence cut off by the end of the text gives up only its lead byte, so the bytes left over
  // are judged again one by one: a final E2 82 yields two 0xFFFD.
  if (i + length > text.size()) {
    ++i;
    return 0xFFFD;
  }
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char next = byte(i + k);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    code = (code << 6) | (next & 0x3Fu);
  }
  // The upper bound matters for lead F4, whose payload can exceed Unicode: F4 90 80 80 decodes to
  // 0x110000.
  if (code < minimum || code > 0x10FFFF) {
    ++i;
    return 0xFFFD;
  }
  i += length;
  return code;
}

#if defined(__SSE2__)
// Marks the bytes that a quoted string cannot hold as they are: '"', '\\', control
// characters, DEL and every byte of a multi-byte sequence (signed, those are below 0x20).
__m128i SpecialBytes(__m128i bytes) {
  return _mm_or_si128(
      _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))),
      _mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)), _mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x7F))));
}
#endif

// Writes text[i ...] quoted-string style until `until` or the end of text; out has room
// for six characters per input byte. Returns the end of what was written.
char* PutEscaped(char* out, std::string_view text, std::size_t& i, std::size_t until) {
  while (i < until) {
#if defined(__SSE2__)
    // Sixteen plain bytes at a time: printable ASCII other than '"' and '\'.
    while (until - i >= 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
      const int mask = _mm_movemask_epi8(SpecialBytes(bytes));
      // All sixteen bytes are stored before the mask is looked at. Those from the first special
      // byte on are overwritten later, and the six characters reserved per input byte leave space
      // for the surplus.
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
      if (mask != 0) {
        // The lowest set bit is the index of the first special byte. With a quote at index 3,
        // three bytes are kept and i stops on the quote, which the code below escapes before the
        // outer loop returns to blocks.
        const int plain = __builtin_ctz(static_cast<unsigned>(mask));
        out += plain;
        i += static_cast<std::size_t>(plain);
        break;
      }
      out += 16;
      i += 16;
    }
    // The block loop can end exactly at `until`, which may be the end of the text, so text[i] must
    // not be read then.
    if (i == until) break;
#endif
    const auto c = static_cast<unsigned char>(text[i]);
    if (Plain.plain[c]) {
      *out++ = static_cast<char>(c);
      ++i;
      continue;
    }
    char escape = 0;
    switch (c) {
      case '"': escape = '"'; break;
      case '\\': escape = '\\'; break;
      case '\b': escape = 'b'; break;
      case '\t': escape = 't'; break;
      case '\n': escape = 'n'; break;
      case '\f': escape = 'f'; break;
      case '\r': escape = 'r'; break;
      default: break;
    }
    if (escape != 0) {
      *out++ = '\\';
      *out++ = escape;
      ++i;
    } else if (c < 0x80) {
      out = PutUnit(out, c);
      ++i;
    } else {
      const std::uint32_t code = DecodeUtf8(text, i);  // may run past until: room covers it
      // Code points above 0xFFFF need a surrogate pair. For U+1F600 the offset is 0xF600: its
      // upper bits 0x3D give D83D and its low ten bits 0x200 give DE00. Four input bytes become
      // twelve characters, well within the reservation.
      if (code >= 0x10000) {
        out = PutUnit(out, 0xD800 + ((code - 0x10000) >> 10));
        out = PutUnit(out, 0xDC00 + ((code - 0x10000) & 0x3FF));
      } else {
        out = PutUnit(out, code);
      }
    }
  }
  return out;
}

constexpr std::size_t QuotedChunk = 4096;  // input bytes escaped per reservation

#if defined(__SSE2__)
// Whether none of the sixteen bytes needs an escape.
bool AllPlain(__m128i bytes) { return _mm_movemask_epi8(SpecialBytes(bytes)) == 0; }
#endif

// Copies a short text (4 to 15 bytes) that needs no escape, in two overlapping pieces;
// false when some byte needs one. Member names and most values are this short.
bool PutShortPlain(char* out, std::string_view text) {
#if defined(__SSE2__)
  const std::size_t n = text.size();
  const char* d = text.data();
  if (n >= 8) {
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    std::memcpy(&head, d, 8);
    // The tail piece ends at the last byte and overlaps the head: for 11 bytes the pieces cover 0
    // to 7 and 3 to 10. Between them every byte is tested, and out stays untouched until the test
    // has passed.
    std::memcpy(&tail, d + n - 8, 8);
    if (!AllPlain(_mm_set_epi64x(static_cast<long long>(tail), static_cast<long long>(head)))) return false;
    std::memcpy(out, &head, 8);
    std::memcpy(out + n - 8, &tail, 8);
    return true;
  }
  std::uint32_t head = 0;
  std::uint32_t tail = 0;
  std::memcpy(&head, d, 4);
  std::memcpy(&tail, d + n - 4, 4);
  // Both pieces fill eight bytes, which are then used for both halves of the vector. Zero padding
  // would not do, because a zero byte counts as a control character and would fail the test.
  const auto both = static_cast<long long>(head | static_cast<std::uint64_t>(tail) << 32);
  if (!AllPlain(_mm_set_epi64x(both, both))) return false;
  std::memcpy(out, &head, 4);
  std::memcpy(out + n - 4, &tail, 4);
  return true;
#else
  (void)out;
  (void)text;
  return false;
#endif
}

// Writes text quoted to out, which has room for six characters per byte and 32 more.
char* PutQuotedTo(char* out, std::string_view text) {
  *out++ = '"';
  // The bounds come from the overlapping copies: below 4 bytes the smaller pieces do not fit, and
  // above 16 two eight-byte pieces would leave a gap. If a byte needs an escape, the general path
  // starts over at the same position.
  if (text.size() >= 4 && text.size() < 16 && PutShortPlain(out, text)) {
    out += text.size();
    *out++ = '"';
    return out;
  }
  std::size_t i = 0;
  out = PutEscaped(out, text, i, text.size());
  *out++ = '"';
  return out;
}

}  // namespace

JsonWriter::JsonWriter() : _out(&_own), _start(0), _used(0) {}

// Text already in target lies before _start, so ToString leaves it out and Reset keeps it.
JsonWriter::JsonWriter(std::string& target) : _out(&target), _start(target.size()), _used(target.size()) {}

JsonWriter::JsonWriter(std::ostream& sink) : _out(&_own), _start(0), _used(0), _sink(&sink) {}

JsonWriter::~JsonWriter() { Flush(); }

void JsonWriter::Grow(std::size_t size) {
  // The string is resized, not just reserved, because only bytes within its size may be written.
  // Doubling keeps repeated small writes cheap. The buffer may move, so a pointer obtained from
  // Room is stale after the next call that can grow it.
  _out->resize(std::max(_out->size() * 2, _used + size + 64));
}

void JsonWriter::Put(std::string_view text) {
  char* at = Room(text.size());
  std::memcpy(at, text.data(), text.size());
  _used += text.size();
}

void JsonWriter::Flush() {
  // With a sink the buffer starts again from empty after each hand-over, so ToString then sees
  // only what was written since. Without one, only the spare room is dropped.
  if (_sink != nullptr) {
    _sink->write(_out->data(), static_cast<std::streamsize>(_used));
    _used = 0;
  }
  _out->resize(_used);
}

std::string JsonWriter::ToString() const { return _out->substr(_start, _used - _start); }

void JsonWriter::Reset() {
  _used = _start;
  _contexts.clear();
  _complete = false;
}

// A level is the number of collections around the new line: level 2 with an indent of 1 gives a
// newline and two tabs. SetIndentValue keeps the indent from going negative, which the cast relies
// on.
void JsonWriter::NewLine(std::size_t level) {
  const std::size_t tabs = level * static_cast<std::size_t>(_indentValue);
  char* at = Room(tabs + 1);
  *at = '\n';
  std::memset(at + 1, '\t', tabs);
  _used += tabs + 1;
}

// Separator and layout before an array element or an object member.
void JsonWriter::BeginItem() {
  Context& context = _contexts.back();
  // The first item gets no comma, but it is counted, so the next one does. Needs an open context.
  if (context.count++ > 0) Put(',');
  if (_prettyPrint) NewLine(_contexts.size());
}

// Checks the place first and changes state afterwards, so a refused value leaves text and contexts
// as they were.
void JsonWriter::BeforeValue(bool scalar) {
  if (_validate) {
    if (_complete) throw JsonException("A complete JSON symbol has already been written");
    // A JSON text is an object or an array; a lone number or string is no document.
    if (scalar && _contexts.empty()) throw JsonException("Can't add a value here");
    if (!_contexts.empty() && _contexts.back().scope == Scope::Object && !_contexts.back().expectingValue) {
      throw JsonException("Expected a property");
    }
  }
  if (_contexts.empty()) return;
  Context& context = _contexts.back();
  if (context.scope == Scope::Array) {
    BeginItem();
  } else {
    // The comma and line break of a member were written with its name, so the value only clears
    // the flag, and a name is due next.
    context.expectingValue = false;
  }
}

// With no collection left open the document is complete, and validated calls refuse anything
// further. The sink is served here, between values, so a tree passed to WriteToken is buffered
// whole before any of it is sent.
void JsonWriter::AfterValue() {
  if (_contexts.empty()) _complete = true;
  if (_sink != nullptr && _used >= 4096) Flush();
}

void JsonWriter::WriteObjectStart() {
  // Comes before the push, so that the new object is separated and counted as an item of the
  // collection around it. AfterValue waits for Close, since the value is not finished until then.
  BeforeValue(false);
  Put('{');
  _contexts.push_back({Scope::Object, false, 0});
}

void JsonWriter::WriteArrayStart() {
  BeforeValue(false);
  Put('[');
  _contexts.push_back({Scope::Array, false, 0});
}

void JsonWriter::Close(Scope scope, char bracket) {
  if (_validate) {
    if (_complete) throw JsonException("A complete JSON symbol has already been written");
    // The innermost collection must be of the same kind, and an object must not have a name still
    // waiting for its value.
    const bool fits = !_contexts.empty() && _contexts.back().scope == scope &&
                      !(scope == Scope::Object && _contexts.back().expectingValue);
    if (!fits) throw JsonException(scope == Scope::Array ? "Can't close an array here" : "Can't close an object here");
  }
  // Reached only with validation off: a bracket with no open collection is written bare.
  if (_contexts.empty()) {
    Put(bracket);
    return;
  }
  // Popped before the line break so that the bracket lines up with the level where the collection
  // began. An empty collection also gets this break when indented.
  _contexts.pop_back();
  if (_prettyPrint) NewLine(_contexts.size());
  Put(bracket);
  AfterValue();
}

void JsonWriter::WriteObjectEnd() { Close(Scope::Object, '}'); }

void JsonWriter::WriteArrayEnd() { Close(Scope::Array, ']'); }

void JsonWriter::WritePropertyName(std::string_view name) {
  if (_validate) {
    if (_complete) throw JsonException("A complete JSON symbol has already been written");
    if (_contexts.empty() || _contexts.back().scope != Scope::Object || _contexts.back().expectingValue) {
      throw JsonException("Can't add a property here");
    }
  }
  if (!_contexts.empty()) {
    BeginItem();
    // Makes the next value go without a comma and, under validation, blocks a second name or the
    // object's end until that value is written.
    _contexts.back().expectingValue = true;
  }
  PutQuoted(name);
  Put(':');
  if (_prettyPrint) Put(' ');
}

void JsonWriter::Write(bool value) {
  BeforeValue(true);
  Put(value ? std::string_view("true") : std::string_view("false"));
  AfterValue();
}

void JsonWriter::Write(std::int32_t value) { Write(static_cast<std::int64_t>(value)); }

void JsonWriter::Write(std::int64_t value) {
  BeforeValue(true);
  // The longest 64-bit integers take 20 characters, sign included, so to_chars cannot run out of
  // room.
  char* at = Room(24);
  Advance(std::to_chars(at, at + 24, value).ptr);
  AfterValue();
}

void JsonWriter::Write(std::uint64_t value) {
  BeforeValue(true);
  char* at = Room(24);
  Advance(std::to_chars(at, at + 24, value).ptr);
  AfterValue();
}

void JsonWriter::Write(float value) {
  BeforeValue(true);
  // JSON has no words for NaN or the infinities.
  if (std::isfinite(value)) {
    Advance(NumberText::FormatFloat(Room(NumberText::MaxTextLength), value, true));
  } else {
    Put("null");
  }
  AfterValue();
}

void JsonWriter::Write(double value) {
  BeforeValue(true);
  if (std::isfinite(value)) {
    Advance(NumberText::FormatDouble(Room(NumberText::MaxTextLength), value, true));
  } else {
    Put("null");
  }
  AfterValue();
}

void JsonWriter::Write(std::string_view value) {
  BeforeValue(true);
  PutQuoted(value);
  AfterValue();
}

// Without this overload a string literal would select Write(bool), because a pointer converts to
// bool by a standard conversion and to string_view only by a user-defined one.
void JsonWriter::Write(const char* value) {
  if (value == nullptr) {
    WriteNull();
  } else {
    Write(std::string_view(value));
  }
}

void JsonWriter::WriteNull() {
  BeforeValue(true);
  Put("null");
  AfterValue();
}

void JsonWriter::PutQuoted(std::string_view text) {
  // Short texts take one worst-case reservation. Longer ones go in chunks, so at most 24600 bytes
  // (4100 * 6) are requested at a time rather than six times the whole text.
  if (text.size() < QuotedChunk) {
    Advance(PutQuotedTo(Room(text.size() * 6 + 32), text));
    return;
  }
  std::size_t i = 0;
  Put('"');
  // PutEscaped moves i, possibly up to three bytes past `until`, and the next chunk starts from
  // there, so a character straddling the boundary is neither split nor repeated.
  while (i < text.size()) {
    const std::size_t until = std::min(text.size(), i + QuotedChunk);
    // Six characters per byte, and a sequence begun just before `until` may run past it.
    Advance(PutEscaped(Room((until - i + 4) * 6), text, i, until));
  }
  Put('"');
}

void JsonWriter::AppendQuoted(std::string& out, std::string_view text) {
  // The temporary writer's destructor trims the string back to the text's real length. PutQuoted
  // touches no contexts, so the string may be appended anywhere.
  JsonWriter writer(out);
  writer.PutQuoted(text);
}

void JsonWriter::WriteToken(const JToken& token) {
  BeforeValue(!token.IsObject() && !token.IsArray());
  // Indentation continues from the collections already open. PrintToken carries the depth as an
  // argument and leaves _contexts alone.
  PrintToken(token, _contexts.size());
  AfterValue();
}

char* JsonWriter::PrintScalarTo(char* out, const JToken& token) {
  using Kind = JToken::Kind;
  auto word = [out](std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
  };
  switch (token.GetKind()) {
    case Kind::None:
    case Kind::Null: return word("null");
    case Kind::Bool: return word(static_cast<const JBool&>(token).value ? "true" : "false");
    case Kind::Int: return std::to_chars(out, out + 24, static_cast<const JInt&>(token).value).ptr;
    case Kind::Long: return std::to_chars(out, out + 24, static_cast<const JLong&>(token).value).ptr;
    case Kind::Float: {
      // JSON has no words for NaN or the infinities.
      const float value = static_cast<const JFloat&>(token).value;
      return std::isfinite(value) ? NumberText::FormatFloat(out, value, true) : word("null");
    }
    case Kind::Double: {
      const double value = static_cast<const JDouble&>(token).value;
      return std::isfinite(value) ? NumberText::FormatDouble(out, value, true) : word("null");
    }
    // Strings, arrays and objects: nothing has been written to out, so the caller can go on from
    // the same position.
    default: return nullptr;
  }
}

void JsonWriter::PrintToken(const JToken& token, std::size_t depth) {
  using Kind = JToken::Kind;
  switch (token.GetKind()) {
    case Kind::String: {
      const auto& string = static_cast<const JString&>(token);
      if (string.IsNullValue()) {
        Put("null");
      } else {
        PutQuoted(string.value());
      }
      return;
    }
    case Kind::Array: {
      const auto& array = static_cast<const JArray&>(token);
      Put('[');
      bool first = true;
      for (const auto& element : array) {
        if (!_prettyPrint) {
          // Numbers and literals go straight in with their separator, no call deeper.
          char* out = Room(NumberText::MaxTextLength + 1);
          // The comma is stored but not yet counted in _used. Either the scalar's end takes it in,
          // or Advance(out) below records the comma alone before the recursive call asks for room
          // of its own.
          if (!first) *out++ = ',';
          if (char* end = PrintScalarTo(out, *element)) {
            Advance(end);
            first = false;
            continue;
          }
          Advance(out);
        } else {
          if (!first) Put(',');
          NewLine(depth + 1);
        }
        first = false;
        PrintToken(*element, depth + 1);
      }
      if (_prettyPrint) NewLine(depth);
      Put(']');
      return;
    }
    case Kind::Object: {
      const auto& object = static_cast<const JObject&>(token);
      Put('{');
      const JObject::Member* members = object.Members();
      for (std::uint32_t i = 0; i < object._count; ++i) {
        if (i > 0) Put(',');
        if (_prettyPrint) NewLine(depth + 1);
        const std::string_view key = members[i].key.View();
        const JToken& value = *members[i].value;
        if (key.size() < QuotedChunk) {
          // One reservation covers the whole member: six per key byte, 32 for PutQuotedTo, two for
          // the colon and space, and the longest scalar.
          char* out = PutQuotedTo(Room(key.size() * 6 + 34 + NumberText::MaxTextLength), key);
          *out++ = ':';
          if (_prettyPrint) *out++ = ' ';
          if (char* end = PrintScalarTo(out, value)) {
            Advance(end);
            continue;
          }
          // The key has to be counted before PrintToken runs, since that call writes at _used and
          // may move the buffer.
          Advance(out);
        } else {
          PutQuoted(key);
          Put(':');
          if (_prettyPrint) Put(' ');
        }
        PrintToken(value, depth + 1);
      }
      if (_prettyPrint) NewLine(depth);
      Put('}');
      return;
    }
    // Scalars that did not take the shortcuts above: a lone root, an element of an indented array,
    // or the value of a member with a very long key.
    default: Advance(PrintScalarTo(Room(NumberText::MaxTextLength), token)); return;
  }
}

}  // namespace foundation
