/*
 * Checks that a mood bubble starts hidden, shows the sprite of the chosen mood for two seconds and
 * then hides itself. The fixture builds the bubble by hand and the tests step its world in frames
 * of 0.1 s, so twenty frames make up the two seconds. A second call must restart that time, and
 * destroying the bubble must end its timer.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/FixedStepDriver.h"
#include "game/ClientPop.h"

namespace game {
namespace {

class ClientPopTest : public ::testing::Test {
 protected:
  ClientPopTest() {
    engine::GameObject& bubble = world.CreateObject("Pop");
    picture = &bubble.AddChild("Picture").AddComponent<engine::SpriteRenderer>();
    pop = &bubble.AddComponent<ClientPop>();
    pop->happy = engine::Sprite("Bubble/Happy");
    pop->angry = engine::Sprite("Bubble/Angry");
    pop->childRender = picture;
  }

  engine::World world;
  // Built from world, so it has to stay declared after it: members are initialised in declaration
  // order.
  engine::FixedStepDriver loop{world, 0.1f};
  engine::SpriteRenderer* picture = nullptr;
  ClientPop* pop = nullptr;
};

TEST_F(ClientPopTest, HiddenWhenCreatedThenShowsEachMoodForTwoSeconds) {
  EXPECT_FALSE(pop->gameObject().activeSelf());
  struct Case {
    bool happy;
    const char* sprite;
  };
  for (const Case& c : {Case{true, "Bubble/Happy"}, Case{false, "Bubble/Angry"}}) {
    SCOPED_TRACE(c.sprite);
    c.happy ? pop->SetHappy() : pop->SetAngry();
    EXPECT_TRUE(pop->gameObject().activeSelf());
    EXPECT_EQ(picture->sprite().name, c.sprite);
    // Nineteen frames reach 1.9 s, the last moment the bubble may still show; the twentieth
    // completes 2.0 s.
    loop.RunFrames(19);
    EXPECT_TRUE(pop->gameObject().activeSelf());
    loop.RunFrames(1);
    EXPECT_FALSE(pop->gameObject().activeSelf());
  }
}

TEST_F(ClientPopTest, ShowingAgainRestartsTheTwoSeconds) {
  pop->SetHappy();
  loop.RunFrames(15);
  pop->SetAngry();
  // Now 3.0 s after SetHappy but 1.5 s after SetAngry, so a bubble still showing proves the
  // restart.
  loop.RunFrames(15);
  EXPECT_TRUE(pop->gameObject().activeSelf());
  loop.RunFrames(5);
  EXPECT_FALSE(pop->gameObject().activeSelf());
}

TEST_F(ClientPopTest, ABubbleDestroyedWhileShownTakesItsTimerWithIt) {
  engine::LogCapture log;
  // A Ref turns false once its object is gone, which the raw pointer pop cannot tell.
  const engine::Ref<ClientPop> gone = pop;
  pop->SetAngry();
  pop->gameObject().Destroy();
  loop.RunFrames(30);  // the timer would hide a bubble that is gone
  EXPECT_FALSE(gone);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << "no timer ran into the destroyed bubble";
  // A bubble made afterwards keeps its own two seconds.
  engine::GameObject& again = world.CreateObject("Pop");
  ClientPop& other = again.AddComponent<ClientPop>();
  other.childRender = &again.AddChild("Picture").AddComponent<engine::SpriteRenderer>();
  other.SetHappy();
  loop.RunFrames(19);
  EXPECT_TRUE(again.activeSelf());
  loop.RunFrames(1);
  EXPECT_FALSE(again.activeSelf());
}

}  // namespace
}  // namespace game
