// The loaded text tables: one shared dictionary from text key to text, filled table by table.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

class LocalizedDict {
 public:
  using TextMap = std::map<std::string, std::string, std::less<>>;

  // The one shared dictionary.
  static LocalizedDict& Ins();

  const TextMap& Dict() const { return _dict; }

  // Adds the text table dictionaryPath (a resource in the current language, see LResources);
  // a key already present is logged and takes the new text. A missing table is logged and
  // adds nothing; a malformed one (not JSON, or a text that is no string) throws the JSON
  // error and adds nothing either.
  void Load(std::string_view dictionaryPath);
  void UnLoad() { _dict.clear(); }

  // The text of key with "$$$" turned into line breaks, its placeholders filled from args
  // when there are any. A missing or empty text is logged and gives the key itself.
  std::string Localized(std::string_view key, const std::vector<std::string>& args) const;

 private:
  TextMap _dict;
};

}  // namespace foundation
