// Fuzz target of the JSON reader and writer: any text either fails with a JsonException
// or parses to a tree whose printed text reads back to the very same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/json/Json.h"

using namespace foundation;

namespace {

std::string Print(const JToken& token, bool pretty) {
  JsonWriter writer;
  writer.SetPrettyPrint(pretty);
  token.Write(writer);
  return writer.ToString();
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
  if (once != twice) Fail("reprinted text differs", once, twice);

  // The indented form and a deep copy describe the same tree.
  const std::string indented = Print(*root, true);
  if (Print(*JToken::Parse(indented), false) != once) Fail("indented text differs", once, indented);
  if (Print(*root->Copy(), false) != once) Fail("copy differs", once, Print(*root->Copy(), false));

  // Merging a tree with a copy of itself changes nothing.
  if (auto object = root->GetObject()) {
    object->Merge(*object->Copy()->AsObject());
    if (Print(*object, false) != once) Fail("merge with a copy differs", once, Print(*object, false));
  }
  return 0;
}
