/*
 * Checks Base64 in both directions, with known texts and with every length from 0 to 256 bytes,
 * and that decoding is strict.
 */
#include "engine/platform/Base64.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
  struct Case { std::string bytes; const char* text; };
  // Lengths 0 to 6 pass through each form of padding. The last case needs its length given because
  // it holds a zero byte.
  const Case cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {std::string("\xfb\xff\x00", 3), "+/8A"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Base64::Encode(c.bytes), c.text);
    EXPECT_EQ(Base64::Decode(c.text), c.bytes) << c.text;
  }
}

TEST(Base64Test, LongInputsRoundTripAtEveryLength) {
  std::string bytes;
  for (int i = 255; i >= 0; --i) bytes.push_back(static_cast<char>(i));
  EXPECT_EQ(Base64::Encode(bytes.substr(0, 40)), "//79/Pv6+fj39vX08/Lx8O/u7ezr6uno5+bl5OPi4eDf3t3c29rZ2A==");
  for (std::size_t length = 0; length <= bytes.size(); ++length) {
    const std::string text = Base64::Encode(bytes.substr(0, length));
    // Each started group of three bytes takes four characters: 40 bytes give 42 / 3 * 4 = 56.
    ASSERT_EQ(text.size(), (length + 2) / 3 * 4);
    ASSERT_EQ(Base64::Decode(text), bytes.substr(0, length)) << length;
  }
}

TEST(Base64Test, RejectsWhatIsNotBase64) {
  // Wrong padding, text after the padding, white space and the '-' of the URL alphabet are
  // refused, not skipped.
  for (const char* text : {"Zg=", "Zg", "Z===", "====", "Zg==Zg==", "Zm9v\n", "Zm 9v", "Zm9-", "Zm=v"})
    EXPECT_FALSE(Base64::Decode(text)) << text;
}

}  // namespace
}  // namespace engine
