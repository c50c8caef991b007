// Destroying, moving and activating objects from inside their own hooks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

class Journal : public Component {
 public:
  Journal(std::vector<std::string>& lines, std::string tag) : _lines(lines), _tag(std::move(tag)) {}

 protected:
  void OnEnable() override { _lines.push_back(_tag + ":OnEnable"); }
  void OnDisable() override { _lines.push_back(_tag + ":OnDisable"); }
  void OnDestroy() override { _lines.push_back(_tag + ":OnDestroy"); }

 private:
  // Held by reference, so the vector must outlive the component, including its OnDestroy.
  std::vector<std::string>& _lines;
  std::string _tag;
};

class DestroyEdgeTest : public testing::Test {
 protected:
  // Declared before the world so that it is destroyed after it; components still alive at teardown
  // can then write to it.
  std::vector<std::string> lines;
  World world;
  FixedStepDriver loop{world};
};

TEST_F(DestroyEdgeTest, AChildMovedAwayFromADyingParentIsStillDestroyed) {
  GameObject& holder = world.CreateObject("holder");
  GameObject& dish = holder.AddChild("dish");
  dish.AddComponent<Journal>(lines, "dish");
  Ref<GameObject> kept = &dish;
  loop.RunFrames(1);
  // Drops the OnEnable from the setup, leaving only the teardown hooks to compare.
  lines.clear();
  holder.Destroy();
  // The move falls between the Destroy call and the frame that carries it out, so dish is already
  // a root when holder goes.
  dish.SetParent(nullptr);
  loop.RunFrames(1);
  EXPECT_FALSE(kept);
  EXPECT_EQ(lines, (std::vector<std::string>{"dish:OnDisable", "dish:OnDestroy"}));
  EXPECT_EQ(world.liveComponentCount(), 0u);
}

TEST_F(DestroyEdgeTest, MovingUnderADyingParentGoesWithIt) {
  GameObject& carrier = world.CreateObject("carrier");
  GameObject& rider = world.CreateObject("rider");
  rider.AddComponent<Journal>(lines, "rider");
  Ref<GameObject> riderRef = &rider;
  carrier.Destroy();
  // The reverse order: rider was not under carrier when Destroy was called, and joins it before
  // the frame removes it.
  rider.SetParent(&carrier);
  loop.RunFrames(1);
  EXPECT_FALSE(riderRef);
  EXPECT_EQ(lines.back(), "rider:OnDestroy");
  EXPECT_EQ(world.liveComponentCount(), 0u);
}

// Makes a new root object from its OnDestroy, as a puff of smoke would.
class Spawner : public Component {
 public:
  std::vector<std::string>* lines = nullptr;

 protected:
  void OnDestroy() override { world().CreateObject("puff").AddComponent<Journal>(*lines, "puff"); }
};

TEST_F(DestroyEdgeTest, ObjectsMadeWhileASceneUnloadsGoWithIt) {
  world.RegisterScene("next", [](World&) {});
  world.CreateObject("smoker").AddComponent<Spawner>().lines = &lines;
  world.LoadScene("next");
  // No frame has run since LoadScene, so the unload itself must have removed the puff that Spawner
  // made during it, and run its OnDestroy.
  EXPECT_EQ(world.activeScene().rootCount(), 0u);
  EXPECT_EQ(world.liveComponentCount(), 0u);
  EXPECT_EQ(lines.back(), "puff:OnDestroy");
  loop.RunFrames(1);
}

// Switches its object back on from inside its own OnDisable.
class Stubborn : public Component {
 protected:
  // Runs inside SetActive(false), so this call nests in the one that is still telling the
  // components.
  void OnDisable() override { gameObject().SetActive(true); }
};

TEST_F(DestroyEdgeTest, SwitchingBackFromAHookKeepsEnableAndDisableInStep) {
  GameObject& go = world.CreateObject("go");
  // Stubborn goes in first so that its OnDisable comes before Journal's turn. The object is active
  // again by then, and Journal must get neither OnDisable nor an unmatched OnEnable.
  go.AddComponent<Stubborn>();
  Journal& other = go.AddComponent<Journal>(lines, "other");
  lines.clear();
  go.SetActive(false);
  EXPECT_TRUE(go.activeInHierarchy());
  EXPECT_TRUE(other.isActiveAndEnabled());
  EXPECT_TRUE(lines.empty()) << "the second component never saw its object go off";
}

TEST_F(DestroyEdgeTest, ABrokenTimeScaleStopsTheClockInsteadOfPoisoningIt) {
  // NaN compares false with everything, so a check for negative values alone would let it through,
  // and once added to the running time it would never leave. All three scales must read back as 0.
  for (float scale : {std::nanf(""), INFINITY, -1.0f}) {
    world.time().SetTimeScale(scale);
    loop.RunFrames(1);
    EXPECT_EQ(world.time().timeScale(), 0.0f);
    EXPECT_TRUE(std::isfinite(world.time().time()));
  }
}

TEST_F(DestroyEdgeTest, TweensOfADeadTargetEndWithoutCallbacks) {
  GameObject& owner = world.CreateObject("owner");
  GameObject& target = world.CreateObject("target");
  int completions = 0;
  Sequence sequence = Tweens::NewSequence(owner);
  // This tween sits in a sequence owned by another object that stays alive, while the next one
  // stands alone; both lose their target.
  sequence.Append(Tweens::MoveBy(target.transform(), {1, 0, 0}, 0.5f).OnComplete([&] { ++completions; }));
  Tween alone = Tweens::MoveBy(target.transform(), {0, 1, 0}, 0.5f).OnComplete([&] { ++completions; });
  loop.RunFrames(5);
  target.Destroy();
  loop.RunFrames(1);
  EXPECT_FALSE(alone.IsActive());
  // Killing a tween that has already ended must not bring its completion callback after all.
  alone.Kill(true);
  loop.RunFrames(60);
  EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace engine
