/*
 * Checks a shared preference store kept in settings.dat: that it is a different object from the
 * other shared store, that floats pass through it as short text, and that text which is no finite
 * number reads as no value. The float tests put a scoped store in place, use the static calls on
 * it and look at the raw text through Store().
 */
#include "engine/platform/PlainPreferenceStore.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "support/ScopedPlainPreferenceStore.h"

namespace engine {
namespace {

TEST(PlainPreferenceStoreTest, IsAFileOfItsOwnBesideTheEncryptedStore) {
  // Taking the current store out makes the next Shared() show the default paths; it is put back
  // below for later tests.
  std::unique_ptr<PreferenceStore> previous = PlainPreferenceStore::ReplaceShared(nullptr);
  EXPECT_EQ(PlainPreferenceStore::Shared().File().MainPath(), DataDirectory::Path() / "settings.dat");
  EXPECT_EQ(PlainPreferenceStore::Shared().File().BackupPath(), DataDirectory::Path() / "settings.dat.bak");
  EXPECT_NE(&PlainPreferenceStore::Shared(), &PreferenceStore::Shared());
  PlainPreferenceStore::ReplaceShared(std::move(previous));
}

TEST(PlainPreferenceStoreTest, NumbersAreStoredAsShortTextAndSurviveARestart) {
  test::ScopedPlainPreferenceStore store;
  EXPECT_FALSE(PlainPreferenceStore::GetFloat("music_volume"));
  PlainPreferenceStore::SetFloat("music_volume", 0.05f);
  PlainPreferenceStore::SetFloat("sfx_volume", 1.0f);
  EXPECT_EQ(store.Store().GetString("music_volume"), "0.05");
  EXPECT_EQ(store.Store().GetString("sfx_volume"), "1");
  store.Reopen();
  EXPECT_EQ(PlainPreferenceStore::GetFloat("music_volume"), 0.05f);
  EXPECT_EQ(PlainPreferenceStore::GetFloat("sfx_volume"), 1.0f);
}

TEST(PlainPreferenceStoreTest, StoredTextThatIsNoFiniteNumberReadsAsNothing) {
  test::ScopedPlainPreferenceStore store;
  // 1e999 is well formed but too large for a float.
  for (const char* text : {"", "abc", "nan", "NaN", "inf", "-inf", "0.5 ", " 0.5", "0.5x", "1e999", "0x1"}) {
    // A fresh capture per text, so that the one warning counted belongs to this text.
    LogCapture log;
    store.Store().SetString("k", text);
    EXPECT_FALSE(PlainPreferenceStore::GetFloat("k")) << '"' << text << '"';
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << '"' << text << '"';
  }
  store.Store().SetString("k", "-2.5");
  EXPECT_EQ(PlainPreferenceStore::GetFloat("k"), -2.5f);  // a number; whether it is sensible is the reader's call
}

}  // namespace
}  // namespace engine
