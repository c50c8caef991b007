/*
 * Checks the text format of the preference file: what is encoded decodes to the same entries, one
 * small example is fixed byte for byte, and damaged input decodes to nothing.
 */
#include "engine/platform/PreferenceFileFormat.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Entries that would confuse a parser searching for separators. The explicit 22 keeps the bytes
// after the NUL, where a plain literal would end at "nul".
const PreferenceFileFormat::Entries kSample = {
    {"", "empty key"},
    {"blank", ""},
    {"binary", std::string("nul\0inside\nand newline", 22)},
    {"end 3 00000000", "a key that looks like the trailer"},
    {"money", "1234.5"},
};

TEST(PreferenceFileFormatTest, RoundTripsAnyKeysAndValues) {
  for (const auto& entries : {PreferenceFileFormat::Entries{}, kSample}) {
    std::string problem;
    const auto decoded = PreferenceFileFormat::Decode(PreferenceFileFormat::Encode(entries), problem);
    ASSERT_TRUE(decoded) << problem;
    EXPECT_EQ(*decoded, entries);
  }
}

TEST(PreferenceFileFormatTest, IsReadableText) {
  // "1 3" gives the lengths of key "a" and value "xyz", which follow with nothing between them.
  EXPECT_EQ(PreferenceFileFormat::Encode({{"a", "xyz"}}),
            "bistro-prefs 1\n1 3\naxyz\nend 1 1140bf58\n");
}

// The checksum and the framing together must reject every truncation and every
// damaged byte, wherever it lands.
TEST(PreferenceFileFormatTest, RejectsEveryTruncationAndEveryDamagedByte) {
  const std::string bytes = PreferenceFileFormat::Encode(kSample);
  std::string problem;
  for (std::size_t length = 0; length < bytes.size(); ++length)
    EXPECT_FALSE(PreferenceFileFormat::Decode(bytes.substr(0, length), problem)) << length;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    // No mask is zero, so each one really changes the byte: its lowest bit, its highest bit, or
    // all eight.
    for (const unsigned char flip : {0x01, 0x80, 0xFF}) {
      std::string damaged = bytes;
      damaged[at] = static_cast<char>(damaged[at] ^ flip);
      EXPECT_FALSE(PreferenceFileFormat::Decode(damaged, problem)) << at << " " << int(flip);
    }
  }
  // Extra bytes after a complete file are refused too, even when they are a second complete file.
  EXPECT_FALSE(PreferenceFileFormat::Decode(bytes + "x", problem));
  EXPECT_FALSE(PreferenceFileFormat::Decode(bytes + bytes, problem));
}

}  // namespace
}  // namespace engine
