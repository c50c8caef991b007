/*
 * Follows components through their hooks, from Awake to OnDestroy, and checks which of them run at
 * once and which wait for a frame. A Recorder writes its hooks to the fixture's journal and counts
 * its updates, while the loop moves the world on by whole frames. Adding, enabling and activating
 * call hooks immediately. Start and Update need a frame, and destruction is carried out at the end
 * of one, so tests call RunFrames before they expect an object to be gone.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"

namespace engine {
namespace {

// Records every hook it receives into a shared journal.
class Recorder : public Component {
 public:
  explicit Recorder(std::vector<std::string>& journal, std::string tag = "r") : _journal(journal), _tag(std::move(tag)) {}
  int updates = 0;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  // Counted rather than noted, so that the expected journals do not depend on how many frames a
  // test runs.
  void Update() override { ++updates; }
  void OnDisable() override { Note("OnDisable"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { _journal.push_back(_tag + ":" + hook); }
  std::vector<std::string>& _journal;
  std::string _tag;
};

class LifecycleTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  World world;
  FixedStepDriver loop{world};
};

TEST_F(LifecycleTest, HooksRunInTheDocumentedOrder) {
  GameObject& go = world.CreateObject("a");
  Recorder& r = go.AddComponent<Recorder>(journal);
  // Both hooks run inside AddComponent, before any frame; Start waits for the first one.
  EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  loop.RunFrames(3);
  EXPECT_EQ(r.updates, 3);
  world.SetApplicationPaused(true);
  world.SetApplicationPaused(false);
  world.Quit();
  go.Destroy();
  EXPECT_EQ(journal.back(), "r:Quit");  // destroy waits for the end of a frame
  loop.RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Pause", "r:Resume", "r:Quit",
                                               "r:OnDisable", "r:OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
  GameObject& parent = world.CreateObject("parent");
  // Must come before the component is added, since on an active object AddComponent would call
  // Awake right away.
  parent.SetActive(false);
  GameObject& child = parent.AddChild("child");
  Recorder& r = child.AddComponent<Recorder>(journal);
  loop.RunFrames(2);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(r.updates, 0);
  parent.SetActive(true);
  // SetActive on the parent wakes the component on the child before it returns; no frame has run
  // in between.
  EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  loop.RunFrames(1);
  EXPECT_EQ(r.updates, 1);
  parent.SetActive(false);
  EXPECT_EQ(journal.back(), "r:OnDisable");
  EXPECT_FALSE(child.activeInHierarchy());
  // activeSelf is the object's own switch, which nobody touched; activeInHierarchy also depends on
  // the objects above it.
  EXPECT_TRUE(child.activeSelf());
}

TEST_F(LifecycleTest, DisabledComponentStartsOnlyWhenEnabled) {
  GameObject& go = world.CreateObject("a");
  Recorder& r = go.AddComponent<Recorder>(journal);
  // Awake and OnEnable have already run here but Start has not, so it stays owed until the
  // component is enabled again.
  r.SetEnabled(false);
  loop.RunFrames(2);
  EXPECT_EQ(r.updates, 0);
  r.SetEnabled(true);
  loop.RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnEnable", "r:Start"}));
  EXPECT_EQ(r.updates, 1);
}

// Once running, a component switched off in any way gets no more Update calls.
TEST_F(LifecycleTest, SwitchedOffObjectsAndComponentsAreNotUpdated) {
  GameObject& parent = world.CreateObject("parent");
  GameObject& child = parent.AddChild("child");
  Recorder& own = parent.AddComponent<Recorder>(journal, "own");
  Recorder& inner = child.AddComponent<Recorder>(journal, "inner");
  loop.RunFrames(2);
  ASSERT_EQ(own.updates, 2);
  ASSERT_EQ(inner.updates, 2);
  own.SetEnabled(false);
  loop.RunFrames(2);
  EXPECT_EQ(own.updates, 2) << "a disabled component";
  // Disabling a component on the parent does not reach the child, which gains its two frames: 2 +
  // 2 = 4.
  EXPECT_EQ(inner.updates, 4);
  child.SetActive(false);
  loop.RunFrames(2);
  EXPECT_EQ(inner.updates, 4) << "an inactive object";
  child.SetActive(true);
  // Enabled again before the parent goes off, so that only the inactive object can explain why its
  // count stays at 2.
  own.SetEnabled(true);
  parent.SetActive(false);
  loop.RunFrames(2);
  EXPECT_EQ(own.updates, 2) << "an inactive object";
  EXPECT_EQ(inner.updates, 4) << "the child of an inactive object";
  parent.SetActive(true);
  loop.RunFrames(1);
  // One frame after everything is back on, each count grows by one, from 2 and from 4; missed
  // frames are not made up.
  EXPECT_EQ(own.updates, 3);
  EXPECT_EQ(inner.updates, 5);
}

TEST_F(LifecycleTest, HandlesReadNullOnlyAfterTheFrameEnds) {
  GameObject& go = world.CreateObject("plate");
  Recorder& r = go.AddComponent<Recorder>(journal);
  Ref<GameObject> object = &go;
  Ref<Recorder> component = &r;
  go.Destroy();
  // The handle still reads as set because the object exists until the frame ends. Code that must
  // tell a dying object apart asks IsDestroying.
  EXPECT_TRUE(object);
  EXPECT_TRUE(go.IsDestroying());
  loop.RunFrames(1);
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  EXPECT_EQ(world.activeScene().rootCount(), 0u);
}

// Destroys another object from inside its own Update and OnDestroy.
class Destroyer : public Component {
 public:
  Ref<GameObject> victim;
  Ref<GameObject> onDestroyVictim;

 protected:
  void Update() override {
    // The handle reads null once the victim has been freed, so later frames do not touch it.
    if (victim) victim->Destroy();
  }
  void OnDestroy() override {
    if (onDestroyVictim) onDestroyVictim->Destroy();
  }
};

TEST_F(LifecycleTest, DestroyDuringUpdateAndOnDestroyIsSafe) {
  GameObject& a = world.CreateObject("a");
  GameObject& b = world.CreateObject("b");
  GameObject& bChild = b.AddChild("bChild");
  GameObject& c = world.CreateObject("c");
  Recorder& childRecorder = bChild.AddComponent<Recorder>(journal, "child");
  Destroyer& d = a.AddComponent<Destroyer>();
  d.victim = &b;
  Destroyer& inB = b.AddComponent<Destroyer>();
  inB.onDestroyVictim = &bChild;  // already dying with b: must be skipped, not freed twice
  Destroyer& inChild = bChild.AddComponent<Destroyer>();
  // Makes a chain within one frame: the Update on a destroys b, bChild dies with it, and the
  // OnDestroy on bChild then asks for c while the removal is already under way.
  inChild.onDestroyVictim = &c;
  Ref<Recorder> watched = &childRecorder;
  Ref<GameObject> cRef = &c;
  loop.RunFrames(1);
  EXPECT_FALSE(watched);
  EXPECT_FALSE(cRef);  // destroyed by a hook during the flush, in the same frame
  // Only a is left as a root.
  EXPECT_EQ(world.activeScene().rootCount(), 1u);
  EXPECT_EQ(journal.back(), "child:OnDestroy");
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  class Spawner : public Component {
   public:
    std::vector<std::string>* journal = nullptr;
    Recorder* spawned = nullptr;

   protected:
    void Update() override {
      // Adds to the very object whose component is being updated. The check on spawned keeps it to
      // one Recorder over both frames.
      if (!spawned) spawned = &gameObject().AddComponent<Recorder>(*journal, "new");
    }
  };
  GameObject& go = world.CreateObject("a");
  Spawner& s = go.AddComponent<Spawner>();
  s.journal = &journal;
  loop.RunFrames(1);
  ASSERT_NE(s.spawned, nullptr);
  // Its Awake and OnEnable have run, but the walk in progress must not pick it up; Start and the
  // first Update come with the next frame.
  EXPECT_EQ(s.spawned->updates, 0);
  loop.RunFrames(1);
  EXPECT_EQ(s.spawned->updates, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"new:Awake", "new:OnEnable", "new:Start"}));
}

TEST_F(LifecycleTest, AThrowingUpdateIsLoggedAndTheFrameGoesOn) {
  class Thrower : public Component {
   protected:
    void Update() override { throw std::runtime_error("boom"); }
  };
  LogCapture log;
  // Made before the good object, so its Update throws first. If the exception ended the walk, the
  // good object would never reach its count of 2.
  world.CreateObject("bad").AddComponent<Thrower>();
  Recorder& r = world.CreateObject("good").AddComponent<Recorder>(journal);
  loop.RunFrames(2);
  EXPECT_EQ(r.updates, 2);
  EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
  GameObject& go = world.CreateObject("a");
  Recorder& r = go.AddComponent<Recorder>(journal);
  // Marks the component alone; like an object, it leaves when the frame ends.
  r.Destroy();
  loop.RunFrames(1);
  EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(go.components().empty());
  EXPECT_EQ(world.liveComponentCount(), 0u);
}

}  // namespace
}  // namespace engine
