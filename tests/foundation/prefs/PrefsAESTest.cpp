/*
 * Checks preferences that are stored under the MD5 digest of their key, with the value as
 * encrypted Base64 text. Typed setters turn a value into text and store it like a string, and
 * typed getters parse that text, giving the caller's fallback when it does not fit the type. Text
 * that cannot be deciphered throws instead of falling back. The tests reach below the class
 * through the fixture's store, to read the raw entry or to plant a broken one.
 */
#include "foundation/prefs/PrefsAES.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "foundation/prefs/AESKey.h"
#include "foundation/prefs/AESUtil.h"
#include "foundation/prefs/MD5Util.h"
#include "support/ScopedPreferenceStore.h"

namespace foundation {
namespace {

class PrefsAESTest : public testing::Test {
 protected:
  // What the platform store holds for a logical key.
  std::string Raw(const std::string& key) { return _store.Store().GetString(MD5Util::GetMD5(key)); }

  // PrefsAES is called without naming a store, so this member has to exist for as long as a test
  // uses it.
  test::ScopedPreferenceStore _store;
};

TEST_F(PrefsAESTest, StoresHashedKeysAndEncryptedValues) {
  PrefsAES::SetString("lang", "zh");
  EXPECT_TRUE(_store.Store().HasKey("7572559ca86e781ba8fe8073a0b725c6"));  // MD5 of "lang"
  EXPECT_FALSE(_store.Store().HasKey("lang"));
  // The same text encrypts to the same output under the default key and IV, so the raw entry can
  // be compared directly.
  EXPECT_EQ(Raw("lang"), AESUtil::DefaultEncrypt("zh"));
  EXPECT_EQ(PrefsAES::GetString("lang", "en"), "zh");
  EXPECT_EQ(PrefsAES::GetString("missing", "en"), "en");
  // Without a fallback the result can be empty, which is how a caller learns that the key is
  // absent.
  EXPECT_FALSE(PrefsAES::GetString("missing"));
  _store.Reopen();
  EXPECT_EQ(PrefsAES::GetString("lang"), "zh");
}

TEST_F(PrefsAESTest, EdgesOfTheStoredText) {
  PrefsAES::SetString("empty", "");
  EXPECT_TRUE(PrefsAES::HasKey("empty"));
  // Empty text encrypts to empty text, so the key exists and yet the getter gives the fallback.
  EXPECT_EQ(PrefsAES::GetString("empty", "opt"), "opt");
  // Nuls at the end go the way of the encryption's zero fill and do not come back.
  PrefsAES::SetString("nuls", std::string("text\0\0", 6));
  EXPECT_EQ(PrefsAES::GetString("nuls", ""), "text");
  PrefsAES::SetString("sixteen", "0123456789abcdef");
  PrefsAES::SetString("seventeen", "0123456789abcdefg");
  EXPECT_EQ(Raw("sixteen").size(), 24u);
  EXPECT_EQ(Raw("seventeen").size(), 44u);
  PrefsAES::SetString("Case", "upper");
  PrefsAES::SetString("case", "lower");
  // The digest depends on letter case, so these two keys are separate entries.
  EXPECT_EQ(PrefsAES::GetString("Case", ""), "upper");
  EXPECT_EQ(PrefsAES::GetString("case", ""), "lower");
}

TEST_F(PrefsAESTest, TypedValuesAreWrittenAsTheseTexts) {
  struct Case { void (*set)(); const char* text; };
  // The exact texts matter because stored values are parsed from them. A third is written with
  // seven significant digits as a float and fifteen as a double, and very large or small doubles
  // use an exponent of at least two digits.
  const Case cases[] = {
      {[] { PrefsAES::SetInt("k", -42); }, "-42"},
      {[] { PrefsAES::SetInt("k", std::numeric_limits<std::int32_t>::min()); }, "-2147483648"},
      {[] { PrefsAES::SetLong("k", std::numeric_limits<std::int64_t>::max()); }, "9223372036854775807"},
      {[] { PrefsAES::SetFloat("k", 0.1f); }, "0.1"},
      {[] { PrefsAES::SetFloat("k", 100.0f); }, "100"},
      {[] { PrefsAES::SetFloat("k", 1.0f / 3.0f); }, "0.3333333"},
      {[] { PrefsAES::SetDouble("k", 1.0 / 3.0); }, "0.333333333333333"},
      {[] { PrefsAES::SetDouble("k", 1e20); }, "1E+20"},
      {[] { PrefsAES::SetDouble("k", 0.00001); }, "1E-05"},
      {[] { PrefsAES::SetBool("k", true); }, "True"},
      {[] { PrefsAES::SetBool("k", false); }, "False"},
  };
  for (const Case& c : cases) {
    c.set();
    // Reading back as a string shows the text itself, with no parsing in between.
    EXPECT_EQ(PrefsAES::GetString("k", "?"), c.text);
  }
}

TEST_F(PrefsAESTest, TypedReadsParseOrFallBack) {
  PrefsAES::SetDouble("d", 0.1);
  EXPECT_EQ(PrefsAES::GetDouble("d", 5), 0.1);
  // "0.1" is not a whole number, so the integer read falls back instead of cutting it to 0.
  EXPECT_EQ(PrefsAES::GetInt("d", 5), 5);
  struct Case { const char* text; std::int32_t asInt; std::int64_t asLong; double asDouble; bool asBool; };
  // Blanks around a value are accepted. 2147483648 is one more than a 32-bit integer holds, so the
  // int read falls back to 7 while the long read succeeds. "1e3" is a number only to the
  // floating-point reads, and a comma is no decimal point. Only the text for false, in whatever
  // letter case, overrides the bool fallback of true.
  const Case cases[] = {
      // stored text     int  long  double  bool (fallbacks: 7, 8, 9.5, true)
      {" 12 ", 12, 12, 12, true},
      {"+7", 7, 7, 7, true},
      {"2147483648", 7, 2147483648LL, 2147483648.0, true},
      {"1.5", 7, 8, 1.5, true},
      {"1e3", 7, 8, 1000, true},
      {"1,5", 7, 8, 9.5, true},
      {" fALSe ", 7, 8, 9.5, false},
      {"yes", 7, 8, 9.5, true},
  };
  for (const Case& c : cases) {
    PrefsAES::SetString("t", c.text);
    EXPECT_EQ(PrefsAES::GetInt("t", 7), c.asInt) << c.text;
    EXPECT_EQ(PrefsAES::GetLong("t", 8), c.asLong) << c.text;
    EXPECT_EQ(PrefsAES::GetDouble("t", 9.5), c.asDouble) << c.text;
    EXPECT_EQ(PrefsAES::GetFloat("t", 9.5f), static_cast<float>(c.asDouble)) << c.text;
    EXPECT_EQ(PrefsAES::GetBool("t", true), c.asBool) << c.text;
  }
  EXPECT_EQ(PrefsAES::GetInt("absent", 3), 3);
}

TEST_F(PrefsAESTest, ADoubleKeepsFifteenSignificantDigits) {
  PrefsAES::SetDouble("money_services_money", 1234567.8912345678);
  // Seven digits before the point leave room for eight after it, so .8912345678 is rounded to
  // .89123457.
  EXPECT_EQ(PrefsAES::GetDouble("money_services_money", 0), 1234567.89123457);
}

TEST_F(PrefsAESTest, UndecipherableStoredTextsThrow) {
  for (const char* raw : {"not base64!", "Zm9v", "Zm9vYmFy"}) {
    _store.Store().SetString(MD5Util::GetMD5("k"), raw);
    // The next test expects DamagedValue for some of these same texts, so that type has to remain
    // a kind of std::invalid_argument.
    EXPECT_THROW(PrefsAES::GetString("k", "opt"), std::invalid_argument) << raw;
    EXPECT_THROW(PrefsAES::GetInt("k", 0), std::invalid_argument) << raw;
  }
}

// Bytes deciphered with another key, or from a damaged block, are no text: they are
// reported as damaged rather than handed on as a value (or parsed into 0).
TEST_F(PrefsAESTest, TextThatDeciphersToGarbageIsDamaged) {
  std::string flipped = AESUtil::DefaultEncrypt("True");
  // Picks a digit that differs from the present one, so the ciphertext is changed whatever it
  // began with.
  flipped[0] = flipped[0] == 'A' ? 'B' : 'A';
  // The first two fail before any deciphering. The others have whole blocks and do decipher, so
  // only a look at the resulting bytes can turn them down: garbage from a changed block or another
  // key, a nul inside the text, and bytes that cannot occur in UTF-8.
  const std::string raws[] = {"not base64!", "Zm9vYmFy", flipped,
                              AESUtil::Encrypt("True", "0123456789abcdef", AESKey::DefaultIV()),
                              AESUtil::DefaultEncrypt(std::string("a\0b", 3)),
                              AESUtil::DefaultEncrypt("\xFF\xFE")};
  for (const std::string& raw : raws) {
    _store.Store().SetString(MD5Util::GetMD5("k"), raw);
    EXPECT_THROW(PrefsAES::GetString("k"), PrefsAES::DamagedValue) << raw;
    EXPECT_THROW(PrefsAES::GetBool("k", false), PrefsAES::DamagedValue) << raw;
  }
  // Text with tabs, line breaks and non-ASCII letters is a value.
  PrefsAES::SetString("k", "{\"a\":\t1}\r\n\u4EF7");
  EXPECT_EQ(PrefsAES::GetString("k", ""), "{\"a\":\t1}\r\n\u4EF7");
}

TEST_F(PrefsAESTest, KeepAsideCopiesTheStoredTextUnderANewKeyEachTime) {
  // This is not valid ciphertext, which shows that KeepAside copies the entry without deciphering
  // it.
  _store.Store().SetString(MD5Util::GetMD5("k"), "raw text");
  const std::string first = PrefsAES::KeepAside("k", ".damaged.");
  const std::string second = PrefsAES::KeepAside("k", ".damaged.");
  EXPECT_TRUE(first.starts_with("k.damaged.")) << first;
  EXPECT_NE(first, second);
  // The returned name is a logical key, so it is hashed like any other before the store is asked.
  EXPECT_EQ(Raw(first), "raw text");
  EXPECT_EQ(Raw(second), "raw text");
}

}  // namespace
}  // namespace foundation
