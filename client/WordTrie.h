// The forbidden words as a trie of code points, case folded, matched with gaps: from a
// start position, each next letter of a word may come after up to `gap` other characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace GameClient {

class WordTrie {
 public:
  // The text as code points (bad UTF-8 bytes stand for themselves).
  static std::vector<char32_t> Decode(std::string_view text);
  static std::string Encode(const std::vector<char32_t>& points, std::size_t from, std::size_t to);
  // Simple case folding: ASCII, Latin-1, Greek and Cyrillic capitals to small letters.
  static char32_t Fold(char32_t c);

  void Clear();
  // Adds a word (ignored when empty).
  void Add(std::string_view word);
  bool Empty() const { return _nodes.size() <= 1; }

  // The last position of the longest word that starts at text[start] (gaps allowed), or -1.
  long MatchAt(const std::vector<char32_t>& folded, std::size_t start, int gap) const;

 private:
  struct Node {
    std::vector<std::pair<char32_t, std::uint32_t>> next;  // sorted by code point
    bool word = false;
  };
  std::uint32_t Child(std::uint32_t node, char32_t c) const;  // 0 when none
  std::vector<Node> _nodes{Node{}};
};

}  // namespace GameClient
