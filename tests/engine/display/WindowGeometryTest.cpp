/*
 * Checks that a window's place, size and fullscreen flag survive being saved and read back through
 * a settings file, and that a single bad value makes the whole geometry load as nothing.
 */
#include "engine/display/WindowGeometry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "support/ScratchDirectory.h"

namespace engine {
namespace {

TEST(WindowGeometryTest, RoundTripsThroughThePlainStoreFile) {
  test::ScratchDirectory dir;
  // The negative x must come back unchanged and not be taken for damage.
  const WindowGeometry placed{-120, 48, 720, 1280, true};
  {
    PreferenceStore store(dir / "settings.dat");
    EXPECT_FALSE(WindowGeometry::Load(store)) << "nothing remembered yet";
    placed.Save(store);
  }  // written out on closing
  PreferenceStore reopened(dir / "settings.dat");
  const std::optional<WindowGeometry> loaded = WindowGeometry::Load(reopened);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded, placed);
}

// A damaged or impossible remembered geometry opens the default window, with a warning.
TEST(WindowGeometryTest, AnUnusableGeometryIsIgnoredWithAWarning) {
  struct Case {
    std::string_view key;
    std::string text;
  };
  // The texts are a word, numbers out of range, a flag that is neither 0 nor 1, digits with
  // letters after them, and nothing at all.
  const std::vector<Case> cases = {
      {WindowGeometry::kWidthKey, "wide"},    {WindowGeometry::kHeightKey, "10"},
      {WindowGeometry::kWidthKey, "99999"},   {WindowGeometry::kXKey, "9999999"},
      {WindowGeometry::kFullscreenKey, "2"},  {WindowGeometry::kYKey, "12px"},
      {WindowGeometry::kYKey, ""},
  };
  for (const Case& c : cases) {
    test::ScratchDirectory dir;
    PreferenceStore store(dir / "settings.dat");
    // A good geometry is saved first and one key overwritten, so that key alone can be the reason
    // for the refusal.
    WindowGeometry{10, 20, 540, 960, false}.Save(store);
    store.SetString(c.key, c.text);
    LogCapture log;
    EXPECT_FALSE(WindowGeometry::Load(store)) << c.key << "=" << c.text;
    EXPECT_TRUE(log.Contains("window geometry cannot be used")) << c.key;
  }
}

}  // namespace
}  // namespace engine
