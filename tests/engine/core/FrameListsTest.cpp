#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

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

// Whether a component runs follows every object above it, and ones added under a hidden object wait.
TEST(FrameListsTest, AComponentSitsOutWhileAnyObjectAboveItIsInactive) {
  World world;
  FixedStepDriver loop(world);
  Counts first, second;
  GameObject& top = world.CreateObject("top");
  GameObject& middle = top.AddChild("middle");
  middle.AddChild("bottom").AddComponent<Busy>(first);
  loop.RunFrames(1);
  top.SetActive(false);
  middle.AddChild("later").AddComponent<Busy>(second);
  loop.RunFrames(2);
  EXPECT_EQ(first.updates, 1);
  EXPECT_EQ(second.starts, 0);

  middle.SetActive(false);
  top.SetActive(true);
  loop.RunFrames(1);
  EXPECT_EQ(first.updates, 1) << "its parent is still off";
  middle.SetActive(true);
  loop.RunFrames(2);
  EXPECT_EQ(first.updates, 3);
  EXPECT_EQ(second.updates, 2);
  EXPECT_EQ(second.lates, 2);
}

// Notes its number on each Update and LateUpdate, and runs a chore once, on its next Update.
struct Recorder final : Component {
  Recorder(std::vector<int>& into, int number) : calls(&into), id(number) {}
  std::vector<int>* calls;
  int id;
  std::function<void()> chore;

 protected:
  void Update() override {
    calls->push_back(id);
    if (auto run = std::exchange(chore, nullptr)) run();
  }
  void LateUpdate() override { calls->push_back(-id); }
};

// Whatever comes and goes, and wherever in the lists it stood, the rest run in creation order,
// and a component destroyed later empties its own place in the lists, no other.
TEST(FrameListsTest, HooksRunInCreationOrderAsPlacesEmptyAndFill) {
  World world;
  FixedStepDriver loop(world);
  std::vector<int> calls;
  std::vector<Recorder*> made;
  auto make = [&](int id) -> Recorder& {
    return *made.emplace_back(&world.CreateObject("r").AddComponent<Recorder>(calls, id));
  };
  for (int id = 1; id <= 6; ++id) make(id);
  GameObject& hidden = world.CreateObject("hidden");
  hidden.SetActive(false);
  hidden.AddComponent<Recorder>(calls, 20);
  auto frame = [&] {
    calls.clear();
    loop.RunFrames(1);
    return calls;
  };
  EXPECT_EQ(frame(), (std::vector<int>{1, 2, 3, 4, 5, 6, -1, -2, -3, -4, -5, -6}));

  made[1]->gameObject().Destroy();  // between frames: it sits out the next one and goes
  made[3]->chore = [&] {
    make(7);
    make(8);
    made[4]->gameObject().Destroy();  // later in this walk: not updated any more
  };
  EXPECT_EQ(frame(), (std::vector<int>{1, 3, 4, 6, -1, -3, -4, -6}));
  made[2]->chore = [&] { make(9); };  // made in a walk that closes up emptied places
  EXPECT_EQ(frame(), (std::vector<int>{1, 3, 4, 6, 7, 8, -1, -3, -4, -6, -7, -8}));

  for (int index : {6, 8, 0}) made[static_cast<std::size_t>(index)]->gameObject().Destroy();
  EXPECT_EQ(frame(), (std::vector<int>{3, 4, 6, 8, -3, -4, -6, -8}));
  EXPECT_EQ(frame(), (std::vector<int>{3, 4, 6, 8, -3, -4, -6, -8}));

  hidden.SetActive(true);  // made before 8: it wakes into its place by creation order
  EXPECT_EQ(frame(), (std::vector<int>{3, 4, 6, 20, 8, -3, -4, -6, -20, -8}));
}

}  // namespace
}  // namespace engine
