/*
 * Turns a map of entries into the preference file's bytes and back. Encode writes the header, then
 * each entry as its two lengths and raw text, then a trailer with the entry count and a CRC-32.
 * Decode walks the same layout with one shrinking view and gives up at the first mismatch, naming
 * it in `problem`, so a caller gets the whole map or nothing.
 */
#include "engine/platform/PreferenceFileFormat.h"

#include <charconv>
#include <cstdint>
#include <zlib.h>

namespace engine {
namespace {

constexpr std::string_view kTrailerStart = "end ";

std::uint32_t Crc32(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes a 32-bit length; feed large inputs in pieces.
  while (!bytes.empty()) {
    const std::size_t piece = std::min<std::size_t>(bytes.size(), 1u << 30);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(piece));
    bytes.remove_prefix(piece);
  }
  return static_cast<std::uint32_t>(crc);
}

// Pads with zeros on the left up to `width`: 0x1a2b in base 16 with width 8 has 4 digits and
// becomes "00001a2b".
void AppendNumber(std::string& out, std::uint64_t value, int base = 10, int width = 0) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value, base);
  const auto length = static_cast<int>(result.ptr - digits);
  for (int i = length; i < width; ++i) out.push_back('0');
  out.append(digits, result.ptr);
}

// Reads digits up to `stop` and consumes the stop character; false on anything else.
bool ReadNumber(std::string_view& in, char stop, std::uint64_t& value, int base = 10) {
  const std::size_t end = in.find(stop);
  // Twenty digits are enough for the largest 64-bit decimal number; a longer run is refused before
  // it is parsed.
  if (end == 0 || end == std::string_view::npos || end > 20) return false;
  const auto result = std::from_chars(in.data(), in.data() + end, value, base);
  if (result.ec != std::errc() || result.ptr != in.data() + end) return false;
  in.remove_prefix(end + 1);
  return true;
}

}  // namespace

std::string PreferenceFileFormat::Encode(const Entries& entries) {
  std::size_t size = kHeader.size() + 32;
  for (const auto& [key, value] : entries) size += key.size() + value.size() + 24;
  std::string out;
  out.reserve(size);
  out.append(kHeader);
  // The key "vol" with the value "0.05" becomes "3 4", a newline, "vol0.05" and a newline. Since
  // the lengths say where the text ends, keys and values may hold spaces, newlines or even "end ".
  for (const auto& [key, value] : entries) {
    AppendNumber(out, key.size());
    out.push_back(' ');
    AppendNumber(out, value.size());
    out.push_back('\n');
    out.append(key);
    out.append(value);
    out.push_back('\n');
  }
  const std::uint32_t crc = Crc32(out);
  out.append(kTrailerStart);
  AppendNumber(out, entries.size());
  out.push_back(' ');
  AppendNumber(out, crc, 16, 8);
  out.push_back('\n');
  return out;
}

std::optional<PreferenceFileFormat::Entries> PreferenceFileFormat::Decode(std::string_view bytes,
                                                                          std::string& problem) {
  if (bytes.substr(0, kHeader.size()) != kHeader) {
    problem = bytes.empty() ? "the file is empty" : "the header is not a preference file's";
    return std::nullopt;
  }
  std::string_view in = bytes.substr(kHeader.size());
  Entries entries;
  // An entry starts with a digit, so it cannot be taken for the trailer. Input that runs out early
  // still enters the loop and fails in ReadNumber.
  while (in.substr(0, kTrailerStart.size()) != kTrailerStart) {
    std::uint64_t keyLength = 0, valueLength = 0;
    // The order matters: keyLength is checked first so that the unsigned subtractions after it
    // cannot wrap, and the last index is read only once a byte is known to be there.
    if (!ReadNumber(in, ' ', keyLength) || !ReadNumber(in, '\n', valueLength) ||
        keyLength > in.size() || valueLength > in.size() - keyLength ||
        in.size() - keyLength - valueLength < 1 || in[keyLength + valueLength] != '\n') {
      problem = "entry " + std::to_string(entries.size() + 1) + " is cut short or damaged";
      return std::nullopt;
    }
    std::string key(in.substr(0, keyLength));
    std::string value(in.substr(keyLength, valueLength));
    in.remove_prefix(keyLength + valueLength + 1);
    if (!entries.emplace(std::move(key), std::move(value)).second) {
      problem = "a key appears twice";
      return std::nullopt;
    }
  }
  // The checksum covers everything before the trailer, header included, just as Encode computed
  // it.
  const std::size_t checkedLength = bytes.size() - in.size();
  in.remove_prefix(kTrailerStart.size());
  std::uint64_t count = 0, crc = 0;
  if (!ReadNumber(in, ' ', count) || !ReadNumber(in, '\n', crc, 16) || !in.empty()) {
    problem = "the trailer is damaged";
    return std::nullopt;
  }
  if (count != entries.size()) {
    problem = "the entry count does not match";
    return std::nullopt;
  }
  if (crc != Crc32(bytes.substr(0, checkedLength))) {
    problem = "the checksum does not match";
    return std::nullopt;
  }
  return entries;
}

}  // namespace engine
