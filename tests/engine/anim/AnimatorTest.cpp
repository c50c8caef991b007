/*
 * Steps an animator by fixed frame lengths and checks its record of played clips, the pace of its
 * clip time and the pose it gives to the child called Model. Play picks a clip, each frame of the
 * driver moves it on, and the pose goes to that child, so game code stays free to move the owner
 * itself.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationClips.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"

namespace engine {
namespace {

TEST(AnimatorTest, RecordsEveryPlayWithItsSpeed) {
  World world;
  FixedStepDriver loop(world, 0.1f);
  auto& anim = world.CreateObject("client").AddComponent<Animator>();
  anim.Play("Walk");
  loop.RunFrames(2);
  anim.Play("Eat", 2.5f);
  ASSERT_EQ(anim.history().size(), 2u);
  EXPECT_EQ(anim.history()[0].clip, "Walk");
  EXPECT_FLOAT_EQ(anim.history()[1].speed, 2.5f);
  EXPECT_NEAR(anim.history()[1].startTime, 0.2, 1e-6);
  EXPECT_TRUE(anim.IsPlaying("Eat"));
  // Two frames of 0.1 s at speed 2.5 give a clip time of 0.2 * 2.5 = 0.5.
  loop.RunFrames(2);
  EXPECT_NEAR(anim.clipTime(), 0.5f, 1e-5f);  // clip time runs at the playback speed
  anim.SetEnabled(false);
  // Had the disabled animator gone on, these two frames would have taken the clip time to 1.0.
  loop.RunFrames(2);
  EXPECT_NEAR(anim.clipTime(), 0.5f, 1e-5f);
}

TEST(AnimatorTest, MovesOnlyTheFigureAndRestoresItsRestPose) {
  World world;
  FixedStepDriver loop(world, 0.05f);
  GameObject& chef = world.CreateObject("chef");
  chef.transform().SetLocalPosition({3, 3, 0});
  GameObject& model = chef.AddChild("Model");
  // The figure rests away from the origin, so a Stop that put it at zero instead of its rest pose
  // would be noticed.
  model.transform().SetLocalPosition({0, 0.5f, 0});
  auto& anim = chef.AddComponent<Animator>();
  anim.Play("Walk");
  loop.RunFrames(3);
  EXPECT_NE(model.transform().localPosition(), (Vec3{0, 0.5f, 0}));
  EXPECT_EQ(chef.transform().localPosition(), (Vec3{3, 3, 0}));
  anim.Stop();
  EXPECT_EQ(model.transform().localPosition(), (Vec3{0, 0.5f, 0}));
  EXPECT_FLOAT_EQ(model.transform().localRotation(), 0);
}

TEST(AnimatorTest, WithoutAFigureAClipPlaysButNothingMoves) {
  World world;
  FixedStepDriver loop(world, 0.05f);
  GameObject& customer = world.CreateObject("customer");
  // There is no child to pose here, and the pose must not fall on the customer in its place.
  auto& anim = customer.AddComponent<Animator>();
  anim.Play("Recover");
  customer.transform().SetLocalPosition({1, 2, 0});  // the game walks it meanwhile
  loop.RunFrames(4);
  EXPECT_EQ(customer.transform().localPosition(), (Vec3{1, 2, 0}));
  EXPECT_EQ(anim.currentClip(), "Recover");
}

// The clip is found once per Play; a clip registered or replaced while it plays is
// picked up from the next frame on.
TEST(AnimatorTest, AClipRegisteredWhileItPlaysTakesOverFromTheNextFrame) {
  World world;
  FixedStepDriver loop(world, 0.05f);
  GameObject& chef = world.CreateObject("chef");
  GameObject& model = chef.AddChild("Model");
  auto& anim = chef.AddComponent<Animator>();
  anim.Play("TestShift");  // no such clip yet: nothing moves
  loop.RunFrames(1);
  EXPECT_EQ(model.transform().localPosition(), Vec3{});
  // The pose function ignores its argument, so the expected position does not depend on how far
  // the clip has run.
  AnimationClips::Register("TestShift", {1.0f, true, [](float) { return Pose{{0.25f, 0}, 0, {1, 1}}; }});
  loop.RunFrames(1);
  EXPECT_EQ(model.transform().localPosition(), (Vec3{0.25f, 0, 0}));
  AnimationClips::Register("TestShift", {1.0f, true, [](float) { return Pose{{0, 0.5f}, 0, {1, 1}}; }});
  loop.RunFrames(1);
  EXPECT_EQ(model.transform().localPosition(), (Vec3{0, 0.5f, 0}));
}

}  // namespace
}  // namespace engine
