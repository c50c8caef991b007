// Fuzz target of the JSON reader and writer: any text either fails with a JsonException
// or parses to a tree whose printed text reads back to the same tree and, printed again,
// to the same text. A single-precision number printed with at most 7 significant digits
// need not read back to the very same float (1E+28 reads as 9.999999E+27), so such
// numbers are compared by their printed text once it is stable: print, read, print again.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <optional>
#include <string_view>
#include <variant>

#include "foundation/json/Json.h"

using namespace foundation;

namespace {

// A scalar at the root is no JSON text for a validating writer, so scalars are printed
// without the check.
std::string Print(const JToken& token, bool pretty) {
  JsonWriter writer;
  writer.SetValidate(token.IsObject() || token.IsArray());
  writer.SetPrettyPrint(pretty);
  token.Write(writer);
  return writer.ToString();
}

bool IsFloat(const JToken& token) {
  const std::optional<JBoxedValue> value = token.GetValue();
  return value && std::holds_alternative<float>(*value);
}

// A number beyond the double range reads as an infinity, which JSON has no word for:
// it is printed as null.
bool IsNonFinite(const JToken& token) {
  const std::optional<double> value = token.IsNumber() ? token.GetDouble() : std::nullopt;
  return value && !std::isfinite(*value);
}

// The same shape, names, kinds and values, except that floats only need the same kind
// and a non-finite number has become null.
bool SameTree(const JToken& a, const JToken& b) {
  if (IsNonFinite(a)) return b.IsNull();
  if (a.Type() != b.Type() || IsFloat(a) != IsFloat(b)) return false;
  if (IsFloat(a)) return true;
  if (const auto array = a.GetArray()) {
    const auto other = b.AsArray();
    if (array->Count() != other->Count()) return false;
    for (int i = 0; i < array->Count(); ++i)
      if (!SameTree(*(*array)[i], *(*other)[i])) return false;
    return true;
  }
  if (const auto object = a.GetObject()) {
    const auto other = b.AsObject();
    if (object->Count() != other->Count()) return false;
    auto theirs = other->begin();
    for (const auto& member : *object) {
      if (member->Name() != (*theirs)->Name() || !SameTree(*member, **theirs)) return false;
      ++theirs;
    }
    return true;
  }
  return Print(a, false) == Print(b, false);
}

[[noreturn]] void Fail(const char* what, const std::string& first, const std::string& second) {
  std::fprintf(stderr, "%s\n--- first\n%s\n--- second\n%s\n", what, first.c_str(), second.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  JRef<JToken> root;
  try {
    root = JToken::Parse(text);
  } catch (const JsonException&) {
    return 0;
  }
  if (!root) return 0;

  const std::string once = Print(*root, false);
  JRef<JToken> again;
  try {
    again = JToken::Parse(once);
  } catch (const JsonException& error) {
    Fail(error.what(), once, "");
  }
  if (!again) Fail("printed text holds no token", once, "");
  const std::string twice = Print(*again, false);
  if (once != twice) {
    if (!SameTree(*root, *again)) Fail("reprinted tree differs", once, twice);
    const std::string thrice = Print(*JToken::Parse(twice), false);
    if (twice != thrice) Fail("reprinted text is not stable", twice, thrice);
  }

  // The indented form and a deep copy describe the same tree.
  const std::string indented = Print(*root, true);
  if (Print(*JToken::Parse(indented), false) != twice) Fail("indented text differs", twice, indented);
  if (Print(*root->Copy(), false) != once) Fail("copy differs", once, Print(*root->Copy(), false));

  // Merging a tree with a copy of itself changes nothing.
  if (auto object = root->GetObject()) {
    object->Merge(*object->Copy()->AsObject());
    if (Print(*object, false) != once) Fail("merge with a copy differs", once, Print(*object, false));
  }
  return 0;
}
