/*
 * Checks that a world's frames, pause and quit drive the write-outs of a preference store, paced
 * by game time or by a clock the test supplies. A counting layer over the real file calls shows
 * when a write happened. Frames only start a write-out, so the tests wait for it before they read
 * the counter; pause and quit have written by the time they return.
 */
#include "engine/platform/PreferenceStoreLoop.h"

#include <gtest/gtest.h>

#include "engine/time/FixedStepDriver.h"
#include "support/ScratchDirectory.h"

namespace engine {
namespace {

class CountingFileOps : public FileOps {
 public:
  int writes = 0;
  std::error_code WriteDurably(const std::filesystem::path& file, std::string_view bytes) override {
    ++writes;
    return FileOps::WriteDurably(file, bytes);
  }
};

TEST(PreferenceStoreLoopTest, TheFrameLoopPauseAndQuitWriteTheStore) {
  test::ScratchDirectory dir;
  CountingFileOps ops;
  PreferenceStore store(dir / "prefs.dat", ops);
  World world;
  FixedStepDriver driver(world, 0.1f);
  const PreferenceStoreLoop loop(world, &store);

  store.SetString("k", "1");
  driver.RunFrames(1);
  store.WaitForWriteOut();
  EXPECT_EQ(ops.writes, 1);
  store.SetString("k", "2");
  // The first write went out in the frame before; 0.8 s later the second change still waits, and
  // the next 0.3 s bring it to 1.1 s, past the one-second interval.
  driver.RunFor(0.8);
  store.WaitForWriteOut();
  EXPECT_EQ(ops.writes, 1) << "less than a second since the last write-out";
  driver.RunFor(0.3);
  store.WaitForWriteOut();
  EXPECT_EQ(ops.writes, 2);
  store.SetString("k", "3");
  world.SetApplicationPaused(true);
  EXPECT_EQ(ops.writes, 3);
  world.SetApplicationPaused(false);
  store.SetString("k", "4");
  world.Quit();
  EXPECT_EQ(ops.writes, 4);
  EXPECT_EQ(PreferenceStore(dir / "prefs.dat").GetString("k"), "4");
}

TEST(PreferenceStoreLoopTest, AGivenClockPacesTheWriteOutsInsteadOfTheGameClock) {
  test::ScratchDirectory dir;
  CountingFileOps ops;
  PreferenceStore store(dir / "prefs.dat", ops);
  World world;
  FixedStepDriver driver(world, 0.1f);
  PreferenceStoreLoop loop(world, &store);
  double wall = 0;
  loop.SetClock([&wall] { return wall; });

  store.SetString("k", "1");
  driver.RunFrames(1);
  store.WaitForWriteOut();
  EXPECT_EQ(ops.writes, 1);
  // The clock stands at 0 throughout, so changes only gather in memory and the single write below
  // carries the last value, "10".
  for (int second = 2; second <= 10; ++second) {  // ten game seconds in one of the clock's
    store.SetString("k", std::to_string(second));
    driver.RunFor(1.0);
    store.WaitForWriteOut();
  }
  EXPECT_EQ(ops.writes, 1);
  wall = 1.0;
  driver.RunFrames(1);
  store.WaitForWriteOut();
  EXPECT_EQ(ops.writes, 2);
  EXPECT_EQ(PreferenceStore(dir / "prefs.dat").GetString("k"), "10");
}

}  // namespace
}  // namespace engine
