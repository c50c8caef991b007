/*
 * Checks DES in CBC mode with a known result, a round trip and input that must fail: bad cipher
 * text gives an empty result, while a key or IV of the wrong length throws.
 */
#include "engine/platform/DesCbc.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/Base64.h"

namespace engine {
namespace {

TEST(DesCbcTest, MatchesAKnownVectorWithPkcs7Padding) {
  // openssl enc -des-cbc -K 3132333435363738 -iv 6162636465666768 -provider legacy -provider default
  const std::string cipher = DesCbc::Encrypt("hello", "12345678", "abcdefgh");
  EXPECT_EQ(Base64::Encode(cipher), "ejEcumGIUj4=");
  EXPECT_EQ(DesCbc::Decrypt(cipher, "12345678", "abcdefgh"), "hello");
  // Padding is always added: "hello" grows from 5 to 8 bytes, and a full 8 becomes 16.
  EXPECT_EQ(DesCbc::Encrypt("12345678", "12345678", "abcdefgh").size(), 16u) << "a whole block gains a pad block";
  EXPECT_EQ(DesCbc::Decrypt(DesCbc::Encrypt("", "12345678", "abcdefgh"), "12345678", "abcdefgh"), "");
}

TEST(DesCbcTest, BadInputGivesNothingAndBadMaterialThrows) {
  const std::string cipher = DesCbc::Encrypt("some settings text", "12345678", "abcdefgh");
  EXPECT_FALSE(DesCbc::Decrypt(cipher.substr(0, 7), "12345678", "abcdefgh"));
  EXPECT_FALSE(DesCbc::Decrypt("", "12345678", "abcdefgh"));
  // A wrong key can by chance leave valid padding, so the test asks only that the text does not
  // come back.
  EXPECT_NE(DesCbc::Decrypt(cipher, "87654321", "abcdefgh"), "some settings text");
  EXPECT_THROW(DesCbc::Encrypt("x", "1234567", "abcdefgh"), std::invalid_argument);
  EXPECT_THROW(DesCbc::Decrypt(cipher, "12345678", "abcdefghi"), std::invalid_argument);
  EXPECT_TRUE(DesCbc::Available());
}

}  // namespace
}  // namespace engine
