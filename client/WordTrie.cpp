/*
 * Stores words as a trie of case-folded code points and finds them in text even when a few other
 * characters stand between their letters. Add folds the word itself, while MatchAt expects text
 * already passed through Decode and Fold; both step through Child. Nodes live in one vector and
 * refer to each other by index, with the root at 0.
 */
#include "client/WordTrie.h"

#include <algorithm>
#include <set>

#include "engine/render/Utf8.h"

namespace GameClient {

std::vector<char32_t> WordTrie::Decode(std::string_view text) {
  std::vector<char32_t> points;
  points.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    // A stray lead byte or a sequence cut off by the end becomes a code point of the byte's own
    // value, so malformed text still decodes and each round consumes at least one byte.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
      points.push_back(b);
      ++i;
      continue;
    }
    // The lead byte keeps 5, 4 or 3 payload bits. For C3 89 that leaves 3, then 3 * 64 + 9 = 201,
    // which is C9.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto cont = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((cont & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (cont & 0x3F);
    }
    if (!ok) {
      points.push_back(b);
      ++i;
      continue;
    }
    points.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return points;
}

std::string WordTrie::Encode(const std::vector<char32_t>& points, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) engine::Utf8::Append(out, points[i]);
  return out;
}

char32_t WordTrie::Fold(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c < 0x80) return c;
  // D7 and 3A2 lie inside these ranges but are not capital letters.
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F))
    return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  return c;
}

void WordTrie::Clear() { _nodes.assign(1, Node{}); }

std::uint32_t WordTrie::Child(std::uint32_t node, char32_t c) const {
  const auto& next = _nodes[node].next;
  const auto it = std::lower_bound(next.begin(), next.end(), c, [](const auto& e, char32_t v) { return e.first < v; });
  // 0 can stand for "no child" because the root is never a child.
  return it != next.end() && it->first == c ? it->second : 0;
}

void WordTrie::Add(std::string_view word) {
  const std::vector<char32_t> points = Decode(word);
  if (points.empty()) return;
  std::uint32_t node = 0;
  for (char32_t raw : points) {
    const char32_t c = Fold(raw);
    std::uint32_t child = Child(node, c);
    if (child == 0) {
      child = static_cast<std::uint32_t>(_nodes.size());
      _nodes.emplace_back();
      // Taken after emplace_back, which may move the nodes and would leave an earlier reference
      // dangling. Inserting in order keeps Child's binary search valid.
      auto& next = _nodes[node].next;
      next.insert(std::lower_bound(next.begin(), next.end(), c, [](const auto& e, char32_t v) { return e.first < v; }),
                  {c, child});
    }
    node = child;
  }
  _nodes[node].word = true;
}

// A walk over (trie node, text position) states; each state is visited once, so the work
// from one start is bounded by the trie's depth times the gap window, not by the list.
long WordTrie::MatchAt(const std::vector<char32_t>& folded, std::size_t start, int gap) const {
  // start must be below folded.size().
  const std::uint32_t first = Child(0, folded[start]);
  if (first == 0) return -1;
  long best = -1;
  std::set<std::pair<std::uint32_t, std::size_t>> seen;
  std::vector<std::pair<std::uint32_t, std::size_t>> open{{first, start}};
  // With gap 1 the window is 2, so "ab" matches "a-b" from 0 and the result is 2; with gap 0 it is
  // -1. A negative gap counts as 0.
  const std::size_t window = static_cast<std::size_t>(std::max(gap, 0)) + 1;
  while (!open.empty()) {
    const auto [node, at] = open.back();
    open.pop_back();
    if (!seen.insert({node, at}).second) continue;
    // The walk goes on after a complete word to find the furthest end: with "ab" and "abc" listed,
    // "abc" gives 2.
    if (_nodes[node].word) best = std::max(best, static_cast<long>(at));
    for (std::size_t step = 1; step <= window && at + step < folded.size(); ++step)
      if (const std::uint32_t child = Child(node, folded[at + step]); child != 0) open.push_back({child, at + step});
  }
  return best;
}

}  // namespace GameClient
