// Writes JSON text token by token, compact or indented, and (by default) refuses any
// call that would make the text ill-formed.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

class JToken;

class JsonWriter {
 public:
  // Writes into the writer's own text.
  JsonWriter();
  // Appends to target, which must outlive the writer; target holds the text once the
  // writer is flushed or gone.
  explicit JsonWriter(std::string& target);
  // Sends the text to sink (on Flush, and when the writer goes away).
  explicit JsonWriter(std::ostream& sink);
  ~JsonWriter();
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void WriteObjectStart();
  void WriteObjectEnd();
  void WriteArrayStart();
  void WriteArrayEnd();
  void WritePropertyName(std::string_view name);

  void Write(bool value);
  void Write(std::int32_t value);
  void Write(std::int64_t value);
  void Write(std::uint64_t value);
  void Write(float value);   // at most 7 significant digits; non-finite as null
  void Write(double value);  // at most 15 significant digits; non-finite as null
  void Write(std::string_view value);
  void Write(const char* value);  // a null pointer is written as null
  void Write(const std::string& value) { Write(std::string_view(value)); }
  void WriteNull();

  // The text written so far.
  std::string ToString() const;
  // Clears the text and the contexts (settings stay).
  void Reset();
  // Completes the target text, or hands the text to the sink, given at construction.
  void Flush();

  bool PrettyPrint() const { return _prettyPrint; }
  void SetPrettyPrint(bool value) { _prettyPrint = value; }
  bool Validate() const { return _validate; }
  void SetValidate(bool value) { _validate = value; }
  // Tabs per nesting level of the indented form.
  int IndentValue() const { return _indentValue; }
  void SetIndentValue(int value) { _indentValue = value < 0 ? 0 : value; }

  // Appends text as a quoted JSON string: '"' and '\' escaped, \b \t \n \f \r, and every
  // other character outside 0x20 ... 0x7E as \u and four uppercase hexadecimal digits
  // of its UTF-16 code unit (malformed UTF-8 as \uFFFD).
  static void AppendQuoted(std::string& out, std::string_view text);

 private:
  friend class JToken;

  enum class Scope : std::uint8_t { Array, Object };
  struct Context {
    Scope scope;
    bool expectingValue;  // in an object, right after a member name
    std::uint32_t count;
  };

  // A whole tree at the current position; the tree is well-formed by construction, so
  // only its place is checked.
  void WriteToken(const JToken& token);
  void PrintToken(const JToken& token, std::size_t depth);
  // Writes a number, bool or null token to out (room for NumberText::MaxTextLength);
  // null for other kinds, which PrintToken handles.
  static char* PrintScalarTo(char* out, const JToken& token);

  // scalar: a number, bool, string or null rather than an object or array.
  void BeforeValue(bool scalar);
  void AfterValue();
  void BeginItem();
  void NewLine(std::size_t level);
  void Close(Scope scope, char bracket);
  void PutQuoted(std::string_view text);

  // The text lives in *_out up to _used; the rest of *_out is room to write into.
  char* Room(std::size_t size) {
    if (_out->size() - _used < size) Grow(size);
    return _out->data() + _used;
  }
  void Advance(const char* end) { _used = static_cast<std::size_t>(end - _out->data()); }
  void Put(char c) {
    *Room(1) = c;
    ++_used;
  }
  void Put(std::string_view text);
  void Grow(std::size_t size);

  std::string _own;
  std::string* _out;
  std::size_t _start;  // where this writer's text begins in *_out
  std::size_t _used;
  std::ostream* _sink = nullptr;
  std::vector<Context> _contexts;
  bool _complete = false;
  bool _prettyPrint = false;
  bool _validate = true;
  int _indentValue = 1;
};

}  // namespace foundation
