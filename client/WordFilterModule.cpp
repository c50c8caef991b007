/*
 * Masks listed words in a text. Ready loads the list, SetWords splits it and builds a trie, and
 * Filter walks the text from left to right, asking the trie for the longest match at each start it
 * tries. The raw words are kept beside the trie because another replacement text needs a trie of
 * its own. Until a list is set, Filter reports nothing found and hands the text back.
 */
#include "client/WordFilterModule.h"

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace GameClient {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const std::size_t from = text.find_first_not_of(kSpace);
  if (from == std::string_view::npos) return {};
  return text.substr(from, text.find_last_not_of(kSpace) - from + 1);
}

std::string Without(std::string_view word, std::string_view mask) {
  std::string w(word);
  // An empty mask would be found at the same place forever.
  if (mask.empty()) return w;
  for (std::size_t at = w.find(mask); at != std::string::npos; at = w.find(mask, at)) w.erase(at, mask.size());
  return w;
}

WordTrie Build(const std::vector<std::string>& words, std::string_view mask) {
  WordTrie trie;
  for (const std::string& word : words) trie.Add(Without(word, mask));
  return trie;
}

}  // namespace

void WordFilterModule::Ready() {
  // The list arrives on a later frame; a module destroyed meanwhile (a restart) takes nothing.
  std::weak_ptr<WordFilterModule*> alive = _alive;
  engine::Resources::LoadAsync(txtName, engine::Resources::Type::Text, [this, alive](engine::Resources::Content text) {
    if (alive.expired()) return;
    if (!text) {
      engine::Log::Warning("the word list \"", txtName, "\" was not found; the word filter lets everything through");
      return;
    }
    SetWords(*text);
  });
}

void WordFilterModule::SetWords(std::string_view text) {
  if (text.size() > kMaxResourceBytes) {
    engine::Log::Warning("the word list is ", text.size(), " bytes; only the first ", kMaxResourceBytes, " are used");
    // Cutting back to a line break keeps half a word out of the list.
    text = text.substr(0, text.rfind("\r\n", kMaxResourceBytes));
  }
  std::vector<std::string> words;
  for (std::size_t from = 0;;) {
    const std::size_t end = text.find("\r\n", from);
    // Blank lines are stored as empty words: they count toward kMaxWords but add nothing to the
    // trie.
    words.emplace_back(text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
    if (end == std::string_view::npos) break;
    if (words.size() >= kMaxWords) {
      engine::Log::Warning("the word list has more than ", kMaxWords, " words; the rest are not used");
      break;
    }
    from = end + 2;
  }
  _words = std::move(words);
  _trie = Build(*_words, kDefaultMask);
  if (_trie.Empty()) engine::Log::Warning("the word list holds no words");
}

// content must not view result_str, which is overwritten before content is decoded. With the word
// "bad", filter_deep 1 and "*", "xb-adx" becomes "x****x": the match runs from 1 to 4, and each
// character in it, the skipped one included, gives one replace_str. With check_only, result_str
// keeps the unmasked text.
bool WordFilterModule::Filter(std::string_view content, std::string& result_str, int filter_deep, bool check_only,
                              bool bTrim, std::string_view replace_str) const {
  if (bTrim) content = Trimmed(content);
  result_str = std::string(content);
  if (!_words || content.empty()) return false;
  // The words are matched without the mask text in them; the trie for "*" is kept.
  WordTrie other;
  // Built anew on every such call, at a cost that grows with the whole list.
  if (replace_str != kDefaultMask) other = Build(*_words, replace_str);
  const WordTrie& trie = replace_str == kDefaultMask ? _trie : other;
  std::vector<char32_t> points = WordTrie::Decode(content);
  std::vector<char32_t> folded(points.size());
  // Fold maps one code point to one, so an index in folded is the same character in points and
  // unmasked text keeps its case.
  for (std::size_t i = 0; i < points.size(); ++i) folded[i] = WordTrie::Fold(points[i]);
  std::string masked;
  std::size_t copied = 0;
  bool found = false;
  for (std::size_t i = 0; i < folded.size(); ++i) {
    const long last = trie.MatchAt(folded, i, filter_deep);
    if (last < 0) continue;
    if (check_only) return true;
    found = true;
    masked += WordTrie::Encode(points, copied, i);
    for (std::size_t k = i; k <= static_cast<std::size_t>(last); ++k) masked += replace_str;
    copied = static_cast<std::size_t>(last) + 1;
    // The loop's ++i then steps past the match, so matches do not overlap.
    i = static_cast<std::size_t>(last);
  }
  if (!found) return false;
  result_str = masked + WordTrie::Encode(points, copied, points.size());
  return true;
}

}  // namespace GameClient
