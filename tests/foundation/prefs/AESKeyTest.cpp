/*
 * Checks how a key and an IV are read from a named JSON asset, and which broken assets are turned
 * down with which message. Material that has been read is kept and handed out again, so a test
 * that swaps the assets has to make the class forget it first. The last test shows what this means
 * for PrefsAES, which depends on the shipped asset.
 */
#include "foundation/prefs/AESKey.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/prefs/PrefsAES.h"
#include "support/ScopedPreferenceStore.h"
#include "support/TempAssets.h"

namespace foundation {
namespace {

TEST(AESKeyTest, TheShippedMaterialHasUsableLengths) {
  EXPECT_EQ(AESKey::DefaultKey().size(), 32u);
  EXPECT_EQ(AESKey::DefaultIV().size(), 16u);
  // Comparing addresses shows that both calls return the same kept string, not equal copies.
  EXPECT_EQ(&AESKey::DefaultKey(), &AESKey::Key("AESKey"));
}

TEST(AESKeyTest, MissingOrMalformedAssetsAreClearErrorsThatHideTheMaterial) {
  testsupport::TempAssets assets;
  // One byte more than a 16-byte AES key. The same text is searched for in the error messages
  // below.
  const std::string secret = "0123456789abcdefX";  // 17 bytes
  assets.Write("LongKey.json", R"({"key": ")" + secret + R"(", "iv": "0123456789abcdef"})");
  assets.Write("ShortIV.json", R"({"key": "0123456789abcdef", "iv": "0123456789"})");
  assets.Write("NoIV.json", R"({"key": "0123456789abcdef", "iv": 16})");
  assets.Write("NotJson.json", R"({"key": "0123456789abcdef", )");
  // The two escapes stand for "1" and "0", which completes the 16 characters expected at the end.
  assets.Write("Good.json", R"({ "iv" : "fedcba98765432\u0031\u0030", // escapes and comments are JSON's
                                  "key" : "0123456789abcdef" })");
  struct Case { const char* name; const char* message; };
  for (const Case c : {Case{"Missing", "is missing"}, Case{"LongKey", "key of 17 bytes"},
                       Case{"ShortIV", "IV of 10 bytes"}, Case{"NoIV", "needs the text fields"},
                       Case{"NotJson", "is not a JSON object"}}) {
    try {
      AESKey::Key(c.name);
      ADD_FAILURE() << c.name << " did not throw";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
      EXPECT_EQ(std::string(error.what()).find(secret), std::string::npos);
    }
  }
  EXPECT_EQ(AESKey::Key("Good"), "0123456789abcdef");
  EXPECT_EQ(AESKey::IV("Good"), "fedcba9876543210");
}

TEST(AESKeyTest, StoreOperationsFailWithoutTheAsset) {
  test::ScopedPreferenceStore store;
  {
    testsupport::TempAssets emptyAssets;
    // Without this, a key loaded by an earlier test would still be used and the write would not
    // throw.
    AESKey::ForgetLoaded();
    EXPECT_THROW(PrefsAES::SetString("k", "v"), std::runtime_error);
    EXPECT_EQ(PrefsAES::GetString("k", "opt"), "opt") << "an absent value needs no deciphering";
    AESKey::ForgetLoaded();
  }
  EXPECT_NO_THROW(PrefsAES::SetString("k", "v"));
}

}  // namespace
}  // namespace foundation
