#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"

namespace engine {
namespace {

struct Counts {
  int starts = 0, updates = 0, lates = 0;
};

struct Quiet final : Component {};
struct Busy final : Component {
  explicit Busy(Counts& into) : counts(&into) {}
  Counts* counts;

 protected:
  void Start() override { ++counts->starts; }
  void Update() override { ++counts->updates; }
  void LateUpdate() override { ++counts->lates; }
};

// The loop leaves out classes without hooks and components that cannot start yet; what
// has hooks still runs them, whenever it is made, enabled, activated or destroyed.
TEST(FrameListsTest, HooksRunForWhatHasThemAsObjectsComeGoAndWake) {
  World world;
  FixedStepDriver loop(world);
  Counts early, late, sleeper;
  GameObject& a = world.CreateObject("a");
  a.AddComponent<Quiet>();
  a.AddComponent<Busy>(early);
  GameObject& hidden = world.CreateObject("hidden");
  hidden.SetActive(false);
  Busy& waiting = hidden.AddComponent<Busy>(sleeper);
  loop.RunFrames(3);
  EXPECT_EQ(early.starts, 1);
  EXPECT_EQ(early.updates, 3);
  EXPECT_EQ(early.lates, 3);
  EXPECT_EQ(sleeper.starts, 0) << "an inactive object's component waits";

  world.CreateObject("b").AddComponent<Quiet>();  // a class known to lack hooks
  Busy& added = world.CreateObject("c").AddComponent<Busy>(late);
  hidden.SetActive(true);
  loop.RunFrames(2);
  EXPECT_EQ(late.starts, 1);
  EXPECT_EQ(late.updates, 2);
  EXPECT_EQ(sleeper.starts, 1);
  EXPECT_EQ(sleeper.updates, 2);

  waiting.SetEnabled(false);
  added.gameObject().Destroy();
  loop.RunFrames(2);
  EXPECT_EQ(sleeper.updates, 2) << "a disabled component is not updated";
  EXPECT_EQ(late.updates, 2) << "one being destroyed is not updated, then it leaves the lists";
  EXPECT_EQ(early.updates, 7);
  waiting.SetEnabled(true);
  loop.RunFrames(1);
  EXPECT_EQ(sleeper.starts, 1) << "Start runs once";
  EXPECT_EQ(sleeper.updates, 3);
}

}  // namespace
}  // namespace engine
