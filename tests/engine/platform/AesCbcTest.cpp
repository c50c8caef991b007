/*
 * Checks AES in CBC mode against known results for 16-byte and 32-byte keys, and that keys, IVs
 * and messages of a wrong length throw. One AesCbc object serves several messages in a row, so
 * nothing of one may carry over into the next.
 */
#include "engine/platform/AesCbc.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

// Two digits make one byte, so "6bc1" gives 0x6b and 0xc1; an odd digit at the end is left out.
std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return bytes;
}

// The first two blocks of the published CBC-AES128 and CBC-AES256 examples.
TEST(AesCbcTest, MatchesThePublishedVectors) {
  const std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
  struct Case { const char* key; const char* cipher; };
  for (const Case& c : {Case{"2b7e151628aed2a6abf7158809cf4f3c",
                             "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
                        Case{"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
                             "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"}}) {
    AesCbc aes(FromHex(c.key), iv);
    std::string out;
    aes.Encrypt(plain, out);
    EXPECT_EQ(out, FromHex(c.cipher));
    aes.Encrypt(plain, out);
    EXPECT_EQ(out, FromHex(c.cipher)) << "each message starts again from the IV";
    // Input and output are the same string here, so decryption has to work in place.
    aes.Decrypt(out, out);
    EXPECT_EQ(out, plain);
  }
}

TEST(AesCbcTest, RefusesBadLengths) {
  const std::string iv(16, 'i');
  for (const std::size_t keyLength : {0u, 15u, 17u, 31u, 33u})
    EXPECT_THROW(AesCbc(std::string(keyLength, 'k'), iv), std::invalid_argument) << keyLength;
  EXPECT_THROW(AesCbc(std::string(16, 'k'), std::string(15, 'i')), std::invalid_argument);
  // A 24-byte key is accepted as well.
  AesCbc aes(std::string(24, 'k'), iv);
  std::string out;
  EXPECT_THROW(aes.Decrypt(std::string(17, 'x'), out), std::invalid_argument);
  // No padding is added, so an empty message stays empty.
  aes.Encrypt("", out);
  EXPECT_EQ(out, "");
}

}  // namespace
}  // namespace engine
