#include "foundation/json/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <ostream>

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

void AppendUnit(std::string& out, std::uint32_t unit) {
  const char escape[6] = {'\\', 'u', HexDigits[(unit >> 12) & 0xF], HexDigits[(unit >> 8) & 0xF],
                          HexDigits[(unit >> 4) & 0xF], HexDigits[unit & 0xF]};
  out.append(escape, 6);
}

// Decodes one UTF-8 sequence at text[i] (three-byte forms of surrogates included, so a
// lone surrogate read from a \u escape prints back the same); 0xFFFD and one byte for
// anything malformed.
std::uint32_t DecodeUtf8(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  std::uint32_t code = 0;
  std::uint32_t minimum = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1Fu, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0Fu, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07u, minimum = 0x10000;
  } else {
    ++i;
    return 0xFFFD;
  }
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
  if (code < minimum || code > 0x10FFFF) {
    ++i;
    return 0xFFFD;
  }
  i += length;
  return code;
}

}  // namespace

JsonWriter::JsonWriter() : _out(&_own) {}

JsonWriter::JsonWriter(std::string& target) : _out(&target) {}

JsonWriter::JsonWriter(std::ostream& sink) : _out(&_own), _sink(&sink) {}

JsonWriter::~JsonWriter() { Flush(); }

void JsonWriter::Flush() {
  if (_sink == nullptr || _own.empty()) return;
  _sink->write(_own.data(), static_cast<std::streamsize>(_own.size()));
  _own.clear();
}

std::string JsonWriter::ToString() const { return *_out; }

void JsonWriter::Reset() {
  _out->clear();
  _contexts.clear();
  _complete = false;
}

void JsonWriter::NewLine(std::size_t level) {
  _out->push_back('\n');
  _out->append(level * static_cast<std::size_t>(_indentValue), '\t');
}

// Separator and layout before an array element or an object member.
void JsonWriter::BeginItem() {
  Context& context = _contexts.back();
  if (context.count++ > 0) _out->push_back(',');
  if (_prettyPrint) NewLine(_contexts.size());
}

void JsonWriter::BeforeValue(bool isCollection) {
  if (_validate) {
    if (_complete) throw JsonException("A complete JSON symbol has already been written");
    if (!_contexts.empty() && _contexts.back().scope == Scope::Object && !_contexts.back().expectingValue) {
      throw JsonException("Expected a property");
    }
  }
  (void)isCollection;
  if (_contexts.empty()) return;
  Context& context = _contexts.back();
  if (context.scope == Scope::Array) {
    BeginItem();
  } else {
    context.expectingValue = false;
  }
}

void JsonWriter::AfterValue() {
  if (_contexts.empty()) _complete = true;
  if (_sink != nullptr && _own.size() >= 4096) Flush();
}

void JsonWriter::WriteObjectStart() {
  BeforeValue(true);
  _out->push_back('{');
  _contexts.push_back({Scope::Object, false, 0});
}

void JsonWriter::WriteArrayStart() {
  BeforeValue(true);
  _out->push_back('[');
  _contexts.push_back({Scope::Array, false, 0});
}

void JsonWriter::Close(Scope scope, char bracket) {
  if (_validate) {
    if (_complete) throw JsonException("A complete JSON symbol has already been written");
    const bool fits = !_contexts.empty() && _contexts.back().scope == scope &&
                      !(scope == Scope::Object && _contexts.back().expectingValue);
    if (!fits) throw JsonException(scope == Scope::Array ? "Can't close an array here" : "Can't close an object here");
  }
  if (_contexts.empty()) {
    _out->push_back(bracket);
    return;
  }
  _contexts.pop_back();
  if (_prettyPrint) NewLine(_contexts.size());
  _out->push_back(bracket);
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
    _contexts.back().expectingValue = true;
  }
  AppendQuoted(*_out, name);
  _out->push_back(':');
  if (_prettyPrint) _out->push_back(' ');
}

void JsonWriter::Write(bool value) {
  BeforeValue(false);
  _out->append(value ? "true" : "false");
  AfterValue();
}

void JsonWriter::Write(std::int32_t value) { Write(static_cast<std::int64_t>(value)); }

void JsonWriter::Write(std::int64_t value) {
  BeforeValue(false);
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  _out->append(buffer, result.ptr);
  AfterValue();
}

void JsonWriter::Write(std::uint64_t value) {
  BeforeValue(false);
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  _out->append(buffer, result.ptr);
  AfterValue();
}

void JsonWriter::Write(float value) {
  BeforeValue(false);
  // JSON has no words for NaN or the infinities.
  if (std::isfinite(value)) {
    NumberText::AppendFloat(*_out, value, true);
  } else {
    _out->append("null");
  }
  AfterValue();
}

void JsonWriter::Write(double value) {
  BeforeValue(false);
  if (std::isfinite(value)) {
    NumberText::AppendDouble(*_out, value, true);
  } else {
    _out->append("null");
  }
  AfterValue();
}

void JsonWriter::Write(std::string_view value) {
  BeforeValue(false);
  AppendQuoted(*_out, value);
  AfterValue();
}

void JsonWriter::Write(const char* value) {
  if (value == nullptr) {
    WriteNull();
  } else {
    Write(std::string_view(value));
  }
}

void JsonWriter::WriteNull() {
  BeforeValue(false);
  _out->append("null");
  AfterValue();
}

void JsonWriter::AppendQuoted(std::string& out, std::string_view text) {
  out.push_back('"');
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t runStart = i;
    while (i < text.size() && Plain.plain[static_cast<unsigned char>(text[i])]) ++i;
    out.append(text.data() + runStart, i - runStart);
    if (i == text.size()) break;
    const auto c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '"': out.append("\\\""); ++i; continue;
      case '\\': out.append("\\\\"); ++i; continue;
      case '\b': out.append("\\b"); ++i; continue;
      case '\t': out.append("\\t"); ++i; continue;
      case '\n': out.append("\\n"); ++i; continue;
      case '\f': out.append("\\f"); ++i; continue;
      case '\r': out.append("\\r"); ++i; continue;
      default: break;
    }
    if (c < 0x80) {
      AppendUnit(out, c);
      ++i;
      continue;
    }
    const std::uint32_t code = DecodeUtf8(text, i);
    if (code >= 0x10000) {
      AppendUnit(out, 0xD800 + ((code - 0x10000) >> 10));
      AppendUnit(out, 0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      AppendUnit(out, code);
    }
  }
  out.push_back('"');
}

}  // namespace foundation
