// Writes JSON text token by token, compact or indented, and (by default) refuses any
// call that would make the text ill-formed.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

class JsonWriter {
 public:
  // Writes into the writer's own text.
  JsonWriter();
  // Appends to target, which must outlive the writer.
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
  // Hands buffered text to the sink given at construction, if any.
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
  enum class Scope : std::uint8_t { Array, Object };
  struct Context {
    Scope scope;
    bool expectingValue;  // in an object, right after a member name
    std::uint32_t count;
  };

  void BeforeValue(bool isCollection);
  void AfterValue();
  void BeginItem();
  void NewLine(std::size_t level);
  void Close(Scope scope, char bracket);

  std::string _own;
  std::string* _out;
  std::ostream* _sink = nullptr;
  std::vector<Context> _contexts;
  bool _complete = false;
  bool _prettyPrint = false;
  bool _validate = true;
  int _indentValue = 1;
};

}  // namespace foundation
