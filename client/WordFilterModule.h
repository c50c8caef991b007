// The client's word filter: masks or detects forbidden words in text players enter, from
// the text resource "WordFilter" (one word per line, "\r\n" between lines) loaded once all
// modules are ready. A word is also caught with up to filter_deep other characters between
// its letters. The words live in a trie, so a text is read once however long the list is.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/ReadyAtOnceModule.h"
#include "client/WordTrie.h"

namespace GameClient {

class WordFilterModule : public ReadyAtOnceModule {
 public:
  static constexpr const char* txtName = "WordFilter";
  // A longer resource is cut here (with a log line): the words after it are not used.
  static constexpr std::size_t kMaxResourceBytes = 4 * 1024 * 1024;
  static constexpr std::size_t kMaxWords = 200'000;

  // Starts loading the word list (it arrives on a later frame).
  void Ready() override;

  // Sets the list from the resource's text (split on "\r\n"; empty lines kept, not matched).
  void SetWords(std::string_view text);
  // The words in the resource's order, or nothing before the list has loaded.
  const std::optional<std::vector<std::string>>& filterWords() const { return _words; }

  // Whether a forbidden word is in content; result_str gets the text with every one found
  // masked, one replace_str per character of the span from its first to its last letter.
  // With check_only the text is left as it is and the first find answers.
  bool Filter(std::string_view content, std::string& result_str, int filter_deep = 1, bool check_only = false,
              bool bTrim = false, std::string_view replace_str = "*") const;

 private:
  std::optional<std::vector<std::string>> _words;
  std::shared_ptr<WordFilterModule*> _alive = std::make_shared<WordFilterModule*>(this);
  static constexpr std::string_view kDefaultMask = "*";
  WordTrie _trie;  // the words without "*" in them
};

}  // namespace GameClient
