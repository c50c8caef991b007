/*
 * Checks AES encryption in CBC mode with text carried as Base64. The plain text is filled with
 * zero bytes up to a multiple of 16, and decrypting takes the zeros off again. Several results are
 * compared with known outputs, so a change of format fails here even if encrypting and decrypting
 * still agree with each other.
 */
#include "foundation/prefs/AESUtil.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace foundation {
namespace {

const std::string kKey = "sixteen byte key";
const std::string kIV = "sixteen byte iv!";

TEST(AESUtilTest, ZeroFillsToWholeBlocksAndWritesBase64) {
  // Checked against an independent AES-128-CBC run on "hello" and eleven 0x00 bytes.
  EXPECT_EQ(AESUtil::Encrypt("hello", kKey, kIV), "8F9n7Lh3nPMYjzZLO1lBXg==");
  struct Case { std::size_t length; std::size_t base64Length; };
  // A whole block gets no extra fill: 16 bytes stay 16 and give 24 Base64 characters, while 17
  // grow to 32 bytes and give 44. Empty text stays empty.
  for (const Case c : {Case{0, 0}, Case{1, 24}, Case{16, 24}, Case{17, 44}, Case{32, 44}, Case{33, 64}})
    EXPECT_EQ(AESUtil::Encrypt(std::string(c.length, 'x'), kKey, kIV).size(), c.base64Length) << c.length;
}

TEST(AESUtilTest, DecryptDropsTheFillAndInternalKeepsIt) {
  const std::string sealed = AESUtil::Encrypt("hello", kKey, kIV);
  EXPECT_EQ(AESUtil::Decrypt(sealed, kKey, kIV), "hello");
  EXPECT_EQ(AESUtil::DecryptInternal(sealed, kKey, kIV), std::string("hello") + std::string(11, '\0'));
  // The length is given because the literal holds nuls. They cannot be told from the fill, so
  // decrypting loses them.
  const std::string withNuls("ends in nul\0\0", 13);
  EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt(withNuls, kKey, kIV), kKey, kIV), "ends in nul");
  EXPECT_EQ(AESUtil::Decrypt("", kKey, kIV), "");
}

TEST(AESUtilTest, ByteFormsCarryTheBase64TextAsBytes) {
  const AESUtil::Bytes plain = {'h', 'e', 'l', 'l', 'o'};
  const AESUtil::Bytes sealed = AESUtil::Encrypt(plain, kKey, kIV);
  EXPECT_EQ(std::string(sealed.begin(), sealed.end()), "8F9n7Lh3nPMYjzZLO1lBXg==");
  EXPECT_EQ(AESUtil::Decrypt(sealed, kKey, kIV), plain);
}

TEST(AESUtilTest, DefaultFormsUseTheShippedKey) {
  // Independently computed with the shipped material (AES-256-CBC).
  EXPECT_EQ(AESUtil::DefaultEncrypt("True"), "nljOTiXvH+9gBmOjApvNGg==");
  EXPECT_EQ(AESUtil::DefaultEncrypt("0123456789abcdefg"), "jjsyvppzNn3JVN1xR98aNKJ5Se+u9+CF6Wnjwpls9uQ=");
  // In CBC the first block does not depend on later ones, so the first 16 bytes of the result
  // above decrypt on their own.
  EXPECT_EQ(AESUtil::DefaultDecrypt("jjsyvppzNn3JVN1xR98aNA=="), "0123456789abcdef");
}

TEST(AESUtilTest, RefusesBadTextsAndBadKeyMaterial) {
  for (const char* text : {"not base64!", "Zm9v", "Zm9vYmFy"})  // the last two are 3 and 6 bytes
    EXPECT_THROW(AESUtil::Decrypt(text, kKey, kIV), std::invalid_argument) << text;
  EXPECT_THROW(AESUtil::Encrypt("x", "short key", kIV), std::invalid_argument);
  EXPECT_THROW(AESUtil::Encrypt("x", kKey, "short iv"), std::invalid_argument);
}

}  // namespace
}  // namespace foundation
