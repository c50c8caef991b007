/*
 * Converts bytes to Base64 text and back through tables built at compile time. Encoding takes six
 * bytes per step while eight can be read, then three, then a filled last group; decoding looks up
 * four characters at a time and tests them together. Both size the output first and then write
 * through a raw pointer, so that size must match what the loops store, and the input must not be a
 * view of the output string. When decoding fails, the caller's string may already be resized and
 * partly written.
 */
#include "engine/platform/Base64.h"

#include <array>
#include <bit>
#include <cstring>
#include <cstdint>

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kInvalid = 0xFF;

// Inverts kAlphabet: 'A' maps to 0 and '/' to 63, while a byte outside the alphabet keeps
// kInvalid.
constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
  std::array<std::uint8_t, 256> table{};
  for (auto& entry : table) entry = kInvalid;
  for (std::uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  return table;
}
constexpr std::array<std::uint8_t, 256> kDecode = MakeDecodeTable();

// Two output characters per 12 input bits: half the lookups of one table per character.
struct PairTable {
  std::array<std::uint16_t, 4096> pairs{};
  constexpr PairTable() {
    for (std::size_t i = 0; i < 4096; ++i) {
      // Stored in memory order: the first character in the lower address.
      const auto first = static_cast<std::uint8_t>(kAlphabet[i >> 6]);
      const auto second = static_cast<std::uint8_t>(kAlphabet[i & 63]);
      // For i = 1 the characters are 'A' (0x41) and 'B' (0x42); a little-endian machine stores
      // 0x4241, whose bytes lie in memory as 41 42.
      pairs[i] = std::endian::native == std::endian::little ? static_cast<std::uint16_t>(first | second << 8)
                                                            : static_cast<std::uint16_t>(first << 8 | second);
    }
  }
};
constexpr PairTable kPairs;

// Four characters for 24 bits, as one 32-bit word in memory order.
std::uint32_t Quad(std::uint32_t triple) {
  // The triple must be below 2^24, or the index would pass the 4096 entries. The bytes "Man" are
  // 0x4D616E: index 0x4D6 gives "TW" and 0x16E gives "Fu".
  const std::uint32_t high = kPairs.pairs[triple >> 12];
  const std::uint32_t low = kPairs.pairs[triple & 4095];
  return std::endian::native == std::endian::little ? (high | low << 16) : (high << 16 | low);
}

std::uint64_t LoadBigEndian64(const char* p) {
  std::uint64_t value;
  // Copying works at any alignment, but eight bytes must be readable from p.
  std::memcpy(&value, p, sizeof value);
  return std::endian::native == std::endian::little ? __builtin_bswap64(value) : value;
}

std::uint32_t Byte(std::string_view bytes, std::size_t at) {
  // Going through unsigned char keeps bytes from 0x80 up from being sign-extended over the higher
  // bits of a triple.
  return static_cast<unsigned char>(bytes[at]);
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
  std::string out;
  Encode(bytes, out);
  return out;
}

void Base64::Encode(std::string_view bytes, std::string& out) {
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters, and empty input gives
  // none.
  out.resize((bytes.size() + 2) / 3 * 4);
  char* o = out.data();
  std::size_t i = 0;
  // Six bytes (two groups) per step, read with one 8-byte load.
  for (; i + 8 <= bytes.size(); i += 6) {
    // Only the top six of the eight bytes loaded are used, which is why the loop needs i + 8
    // within the input though it advances by 6. The first group is in bits 63 to 40, the second in
    // bits 39 to 16.
    const std::uint64_t word = LoadBigEndian64(bytes.data() + i);
    const std::uint64_t quads = static_cast<std::uint64_t>(Quad(static_cast<std::uint32_t>(word >> 40))) |
                                static_cast<std::uint64_t>(Quad(static_cast<std::uint32_t>(word >> 16) & 0xFFFFFF)) << 32;
    // The first group sits in the low half, which a big-endian machine would store last, so there
    // the halves are swapped.
    const std::uint64_t ordered = std::endian::native == std::endian::little ? quads : (quads << 32 | quads >> 32);
    std::memcpy(o, &ordered, sizeof ordered);
    o += 8;
  }
  // At most seven bytes are left here, so this runs at most twice; seven bytes make two groups and
  // leave one byte.
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t quad = Quad(Byte(bytes, i) << 16 | Byte(bytes, i + 1) << 8 | Byte(bytes, i + 2));
    std::memcpy(o, &quad, sizeof quad);
    o += 4;
  }
  const std::size_t rest = bytes.size() - i;
  if (rest == 0) return;
  // A missing second byte counts as zero. The single byte 'M' (0x4D) becomes 0x4D0000 and is
  // written as "TQ==".
  const std::uint32_t triple = Byte(bytes, i) << 16 | (rest == 2 ? Byte(bytes, i + 1) << 8 : 0);
  *o++ = kAlphabet[triple >> 18];
  *o++ = kAlphabet[(triple >> 12) & 63];
  *o++ = rest == 2 ? kAlphabet[(triple >> 6) & 63] : '=';
  *o++ = '=';
}

std::optional<std::string> Base64::Decode(std::string_view text) {
  std::string out;
  if (!Decode(text, out)) return std::nullopt;
  return out;
}

bool Base64::Decode(std::string_view text, std::string& out) {
  if (text.size() % 4 != 0) return false;
  // At most two fill characters are counted. A third stays among the data, where the table lookup
  // refuses it.
  std::size_t fill = 0;
  while (fill < 2 && fill < text.size() && text[text.size() - 1 - fill] == '=') ++fill;
  // "TQ==" gives 4 / 4 * 3 - 2 = 1 byte. Fill is counted only in text of at least four characters,
  // so the subtraction cannot go below zero.
  out.resize(text.size() / 4 * 3 - fill);
  char* o = out.data();
  // Only a last group with fill is held back from the loop; a '=' anywhere earlier is looked up
  // there and fails.
  const std::size_t whole = text.size() - (fill > 0 ? 4 : 0);
  for (std::size_t i = 0; i < whole; i += 4) {
    const std::uint32_t a = kDecode[static_cast<unsigned char>(text[i])];
    const std::uint32_t b = kDecode[static_cast<unsigned char>(text[i + 1])];
    const std::uint32_t c = kDecode[static_cast<unsigned char>(text[i + 2])];
    const std::uint32_t d = kDecode[static_cast<unsigned char>(text[i + 3])];
    if (((a | b | c | d) & 0xC0) != 0) return false;  // kInvalid has these bits
    const std::uint32_t triple = a << 18 | b << 12 | c << 6 | d;
    *o++ = static_cast<char>(triple >> 16);
    *o++ = static_cast<char>(triple >> 8);
    *o++ = static_cast<char>(triple);
  }
  if (fill == 0) return true;
  // The last group: two or three characters of data, then the fill.
  const std::string_view last = text.substr(whole);
  const std::uint32_t a = kDecode[static_cast<unsigned char>(last[0])];
  const std::uint32_t b = kDecode[static_cast<unsigned char>(last[1])];
  const std::uint32_t c = fill == 1 ? kDecode[static_cast<unsigned char>(last[2])] : 0;
  if (((a | b | c) & 0xC0) != 0) return false;
  const std::uint32_t triple = a << 18 | b << 12 | c << 6;
  *o++ = static_cast<char>(triple >> 16);
  // With two fill characters just the top byte holds data; "TWE=" has one and yields the second
  // byte as well.
  if (fill == 1) *o++ = static_cast<char>(triple >> 8);
  return true;
}

}  // namespace engine
