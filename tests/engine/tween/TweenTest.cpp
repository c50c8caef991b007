/*
 * Starts tweens and sequences on a small scene, steps it in frames of 0.1 s and compares
 * properties and callback notes with values worked out by hand. A tween is made by a Tweens
 * function and set up by chained calls before its first frame; from then on the world's
 * TweenRunner steps it until it completes, is killed, fails or loses its target. Most expected
 * values rely on linear easing, which makes each frame's share of the way equal. Callback order is
 * checked through the journal, whose entries carry the frame number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"
#include "engine/tween/Ease.h"
#include "engine/tween/IFadeTarget.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// A stand-in for a sprite or a text: only its alpha.
class Fader : public Component, public IFadeTarget {
 public:
  float alpha() const override { return _alpha; }
  void SetAlpha(float alpha) override { _alpha = alpha; }

 private:
  float _alpha = 1;
};

using Journal = std::vector<std::string>;

// A dish under a counter at (10, 0, 0), with a fading part, in a world of 0.1 s frames.
struct Stage {
  // world comes first because loop, parent and the rest are initialised from it in the order
  // declared.
  World world;
  FixedStepDriver loop{world, 0.1f};
  GameObject& parent = world.CreateObject("counter");
  GameObject& object = parent.AddChild("dish");
  Transform& t = object.transform();
  Fader& fader = object.AddComponent<Fader>();
  Journal journal;

  // With the counter away from the origin, a mix-up of world and local positions changes the
  // numbers: world x 12 is local x 2.
  Stage() { parent.transform().SetLocalPosition({10, 0, 0}); }
  TweenRunner& runner() { return TweenRunner::Of(world); }
  // The text is copied into the callback, but the frame number is read when the callback runs, so
  // an entry tells when it was called.
  std::function<void()> Note(std::string what) {
    return [this, what] { journal.push_back(what + " at " + std::to_string(world.time().frameCount())); };
  }
};

// Each TEST_F gets a fresh stage as its own base class. The plain TESTs build a Stage themselves,
// which lets a table of cases start each one from the same state.
class TweenTest : public ::testing::Test, public Stage {};

struct PropertyCase {
  const char* name;
  // Takes the stage as a parameter because the stage is made anew for each case, after the table.
  std::function<Tween(Stage&)> start;
  std::function<float(Stage&)> read;
  std::vector<float> perFrame;  // the value after each frame
};

TEST(TweenKinds, EachKindDrivesItsPropertyFrameByFrame) {
  // Where a list has a value beyond the tween's length, it checks that the end value stays. In the
  // restart case the scale goes from 1 to 3 in two frames, twice: after frame 2 it reads 1, the
  // start of the second pass, and not 3. Two hops in four frames peak in frames 1 and 3 and land
  // in 2 and 4.
  const std::vector<PropertyCase> cases = {
      {"world move under a moved parent", [](Stage& s) { return Tweens::MoveTo(s.t, {12, 4, 0}, 0.4f); },
       [](Stage& s) { return s.t.localPosition().x; }, {0.5f, 1, 1.5f, 2, 2}},
      {"local move", [](Stage& s) { return Tweens::LocalMoveTo(s.t, {0, 4, 0}, 0.4f); },
       [](Stage& s) { return s.t.localPosition().y; }, {1, 2, 3, 4, 4}},
      {"relative world move", [](Stage& s) { return Tweens::MoveBy(s.t, {0, 0, -2}, 0.2f); },
       [](Stage& s) { return s.t.position().z; }, {-1, -2, -2}},
      {"a full turn, not the short way", [](Stage& s) { return Tweens::LocalRotateTo(s.t, 360, 0.4f); },
       [](Stage& s) { return s.t.localRotation(); }, {90, 180, 270, 0}},
      {"a full turn from 350",
       [](Stage& s) {
         // The angle is read back within one turn: 350 + 90 = 440 reads as 80, and the full turn
         // ends at 350 again.
         s.t.SetLocalRotation(350);
         return Tweens::RotateBy(s.t, 360, 0.4f);
       },
       [](Stage& s) { return s.t.localRotation(); }, {80, 170, 260, 350}},
      {"world rotation under a turned parent",
       [](Stage& s) {
         // Under a parent turned by 30, world angle 130 is local angle 100, so the halfway value
         // is 50.
         s.parent.transform().SetLocalRotation(30);
         return Tweens::RotateTo(s.t, 130, 0.2f);
       },
       [](Stage& s) { return s.t.localRotation(); }, {50, 100}},
      {"uniform scale", [](Stage& s) { return Tweens::ScaleTo(s.t, 2, 0.4f); },
       [](Stage& s) { return s.t.localScale().y; }, {1.25f, 1.5f, 1.75f, 2}},
      {"fade", [](Stage& s) { return Tweens::FadeTo(s.fader, 0, 0.4f); }, [](Stage& s) { return s.fader.alpha(); },
       {0.75f, 0.5f, 0.25f, 0}},
      {"two hops of 5 on the way", [](Stage& s) { return Tweens::JumpTo(s.t, {20, 0, 0}, 5, 2, 0.4f); },
       [](Stage& s) { return s.t.position().y; }, {5, 0, 5, 0}},
      {"restart loops", [](Stage& s) { return Tweens::ScaleTo(s.t, 3, 0.2f).SetLoops(2); },
       [](Stage& s) { return s.t.localScale().x; }, {2, 1, 2, 3, 3}},
      {"yoyo loops end where they began", [](Stage& s) { return Tweens::ScaleTo(s.t, 3, 0.2f).SetLoops(2, LoopType::Yoyo); },
       [](Stage& s) { return s.t.localScale().x; }, {2, 3, 2, 1, 1}},
      {"a delay holds the start", [](Stage& s) { return Tweens::FadeTo(s.fader, 0, 0.2f).SetDelay(0.2f); },
       [](Stage& s) { return s.fader.alpha(); }, {1, 1, 0.5f, 0}},
  };
  for (const PropertyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Stage s;
    // Set before the first frame, so the whole tween runs linearly.
    c.start(s).SetEase(Ease::Linear);
    for (float expected : c.perFrame) {
      s.loop.RunFrames(1);
      EXPECT_NEAR(c.read(s), expected, 1e-4f) << "after frame " << s.world.time().frameCount();
    }
  }
}

TEST(TweenKinds, ValueTweensHandEveryStepToTheirSetter) {
  Stage s;
  std::vector<float> floats;
  Vec3 vector;
  Color colour;
  Tweens::Value(s.object, 0.0f, 10.0f, 0.2f, [&](float v) { floats.push_back(v); }).SetEase(Ease::Linear);
  Tweens::Value(s.object, Vec3{0, 0, 0}, Vec3{2, 4, 6}, 0.2f, [&](Vec3 v) { vector = v; }).SetEase(Ease::Linear);
  Tweens::Value(s.fader, Color::White(), Color::Clear(), 0.2f, [&](Color c) { colour = c; }).SetEase(Ease::Linear);
  s.loop.RunFrames(1);
  EXPECT_EQ(vector, (Vec3{1, 2, 3}));
  EXPECT_EQ(colour, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  // The tweens end in the second frame; the two frames after it must not call the setter again, so
  // floats holds just 5 and 10.
  s.loop.RunFrames(3);
  EXPECT_EQ(floats, (std::vector<float>{5, 10}));
  EXPECT_EQ(colour, Color::Clear());
}

TEST(TweenEasing, CurvesStartAtZeroEndAtOneAndHaveTheirShape) {
  // Walks the enum by number from 0 to OutElastic. The end values are compared exactly, so a tween
  // lands on its target without a rounding error from the curve.
  for (int e = 0; e <= static_cast<int>(Ease::OutElastic); ++e) {
    EXPECT_EQ(EaseValue(static_cast<Ease>(e), 0), 0) << e;
    EXPECT_EQ(EaseValue(static_cast<Ease>(e), 1), 1) << e;
  }
  struct Point {
    Ease ease;
    float t;
    float value;
  };
  // Halfway points tell the curves apart: InQuad gives 0.5 * 0.5 = 0.25 and OutQuad its mirror, 1
  // - 0.25 = 0.75. InOutQuad is taken at a quarter, 2 * 0.25 * 0.25 = 0.125, since at half it
  // would give 0.5 just as Linear does.
  const std::vector<Point> points = {
      {Ease::Linear, 0.3f, 0.3f},      {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutSine, 0.5f, 0.5f},   {Ease::OutBounce, 0.5f, 0.765625f},
  };
  for (const Point& p : points) EXPECT_NEAR(EaseValue(p.ease, p.t), p.value, 1e-5f) << static_cast<int>(p.ease);
  EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f);   // overshoots, then settles
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);    // draws back first
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayEnds) {
  Tweens::MoveBy(t, {0, 2, 0}, 0.2f).SetDelay(0.2f).SetEase(Ease::Linear);
  loop.RunFrames(1);
  t.SetLocalPosition({0, 10, 0});  // moved while the tween waits
  // The delay is over at frame 2, and frame 3 is halfway through the move: 10 + 1 = 11. A start
  // read when the tween was made would give 1.
  loop.RunFrames(2);
  EXPECT_FLOAT_EQ(t.localPosition().y, 11);
  loop.RunFrames(1);
  EXPECT_FLOAT_EQ(t.localPosition().y, 12);
}

TEST_F(TweenTest, CompletionCallsBackOnceAndFreesTheTween) {
  Tween tween = Tweens::ScaleTo(t, 2, 0.2f).OnComplete(Note("done"));
  loop.RunFrames(5);
  EXPECT_EQ(journal, Journal{"done at 2"});
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(runner().activeCount(), 0u);
  // A handle to a finished tween can still be chained; neither the new callback nor the completing
  // Kill has an effect.
  tween.SetEase(Ease::Linear).OnComplete(Note("late")).Kill(true);  // inactive: nothing happens
  EXPECT_EQ(journal.size(), 1u);
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
  Tween stopped = Tweens::FadeTo(fader, 0, 0.4f).SetEase(Ease::Linear).OnComplete(Note("stopped"));
  // Endless and yoyo, so it has no end of its own; Kill(true) takes it to the target of its
  // forward pass, 3, and calls OnComplete.
  Tween completed = Tweens::ScaleTo(t, 3, 0.4f).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("completed"));
  loop.RunFrames(1);
  stopped.Kill();
  completed.Kill(true);
  // One of four frames has faded a quarter, and a plain Kill leaves it there without calling
  // OnComplete.
  EXPECT_FLOAT_EQ(fader.alpha(), 0.75f);
  EXPECT_FLOAT_EQ(t.localScale().x, 3);
  EXPECT_EQ(journal, Journal{"completed at 1"});
  loop.RunFrames(3);
  EXPECT_FLOAT_EQ(fader.alpha(), 0.75f);
  EXPECT_EQ(runner().activeCount(), 0u);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  Tweens::FadeTo(fader, 0, 0.5f).SetDelay(0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear).OnComplete(Note("x"));
  loop.RunFor(100.5);  // delay, then 100 s of yoyo: 200 half-cycles, back at the start
  EXPECT_NEAR(fader.alpha(), 1, 1e-3f);
  // Five frames are one half-cycle of 0.5 s, so the fade is at its far end.
  loop.RunFrames(5);
  EXPECT_NEAR(fader.alpha(), 0, 1e-3f);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(runner().activeCount(), 1u);
}

TEST_F(TweenTest, TweensStepInTheOrderTheyWereMadeWhileOthersEndAndSlotsAreReused) {
  struct Made {
    std::string name;
    int framesLeft;
  };
  std::vector<Made> alive;  // what the runner should step, in order
  std::string stepped;
  for (int frame = 0; frame < 40; ++frame) {
    const std::string name = std::to_string(frame);
    // Gives lengths 1, 3, 5, 2, 4 and then the same again, so a later tween often ends before an
    // earlier one.
    const int frames = (frame * 7) % 5 + 1;  // tweens of 1 to 5 frames end out of order
    Tweens::Value(object, 0.f, 1.f, 0.1f * static_cast<float>(frames), [&stepped, name](float) { stepped += name + " "; });
    // Added before expected is built, because a tween made between frames takes its first step in
    // the very next one.
    alive.push_back({name, frames});
    std::string expected;
    for (Made& m : alive) {
      // Ended tweens stay in the list with a count of zero or less and add no name, which keeps
      // the order of the others.
      if (m.framesLeft-- > 0) expected += m.name + " ";
    }
    stepped.clear();
    loop.RunFrames(1);
    ASSERT_EQ(stepped, expected) << "frame " << frame;
  }
  loop.RunFrames(5);
  EXPECT_EQ(runner().activeCount(), 0u);
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTarget) {
  struct TargetCase {
    const char* name;
    std::function<Tween(Stage&)> start;
    std::function<void(Stage&)> destroy;
  };
  const std::vector<TargetCase> cases = {
      {"transform's object", [](Stage& s) { return Tweens::MoveBy(s.t, {1, 0, 0}, 1); },
       [](Stage& s) { s.object.Destroy(); }},
      {"fading component", [](Stage& s) { return Tweens::FadeTo(s.fader, 0, 1); }, [](Stage& s) { s.fader.Destroy(); }},
      {"value tween's owner", [](Stage& s) { return Tweens::Value(s.parent, 0.f, 1.f, 1, [](float) {}); },
       [](Stage& s) { s.parent.Destroy(); }},
      {"sequence's owner",
       [](Stage& s) { return Tweens::NewSequence(s.object).Append(Tweens::ScaleTo(s.t, 2, 1)); },
       [](Stage& s) { s.object.Destroy(); }},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.name);
    Stage s;
    Tween tween = c.start(s).OnComplete(s.Note("complete")).OnUpdate(s.Note("update"));
    s.loop.RunFrames(2);
    c.destroy(s);
    // Twenty frames are well past the 1 s each tween would have lasted, so a completion would have
    // shown up.
    s.loop.RunFrames(20);
    // The destroy takes effect at the end of a frame, so the tween still steps in frame 3 and then
    // goes without calling OnComplete.
    EXPECT_EQ(s.journal, (Journal{"update at 1", "update at 2", "update at 3"}));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(s.runner().activeCount(), 0u);
  }
}

TEST_F(TweenTest, SequencePlaysItsItemsInTimelineOrder) {
  // The timeline is the move from 0 to 0.4 s, a gap to 0.7, the "held" callback, then the fade
  // from 0.7 to 1.0. Join starts the scale together with the fade instead of after it, so the last
  // callback falls at 1.0 s.
  Tweens::NewSequence(object)
      .Append(Tweens::MoveBy(t, {0, 1, 0}, 0.4f).SetEase(Ease::Linear).OnComplete(Note("moved")))
      .AppendInterval(0.3f)
      .AppendCallback(Note("held"))
      .Append(Tweens::FadeTo(fader, 0, 0.3f).SetEase(Ease::Linear))
      .Join(Tweens::ScaleTo(t, 4, 0.3f).SetEase(Ease::Linear))
      .AppendCallback(Note("faded"))
      .OnComplete(Note("sequence done"));
  loop.RunFrames(2);
  EXPECT_FLOAT_EQ(t.localPosition().y, 0.5f);
  EXPECT_FLOAT_EQ(fader.alpha(), 1);
  loop.RunFrames(6);  // 0.8 s: 0.1 s into the fade and the scale
  EXPECT_FLOAT_EQ(t.localPosition().y, 1);
  // A third of the way through, alpha is 1 - 1/3 and the scale is 1 + 3/3 = 2.
  EXPECT_NEAR(fader.alpha(), 2.0f / 3, 1e-4f);
  EXPECT_NEAR(t.localScale().x, 2, 1e-4f);
  loop.RunFrames(2);
  EXPECT_FLOAT_EQ(fader.alpha(), 0);
  // Two entries share frame 10: the callback at the end of the timeline comes before the
  // sequence's own OnComplete.
  EXPECT_EQ(journal, (Journal{"moved at 4", "held at 7", "faded at 10", "sequence done at 10"}));
  EXPECT_EQ(runner().activeCount(), 0u);
}

TEST_F(TweenTest, SequenceLoopsRewindOrPlayBackwards) {
  // Puts the dish back at its start first, so both loop types are measured from the same place.
  auto make = [this](LoopType type) {
    t.SetLocalPosition({0, 0, 0});
    return Tweens::NewSequence(object)
        .Append(Tweens::MoveBy(t, {1, 0, 0}, 0.2f).SetEase(Ease::Linear))
        .Append(Tweens::MoveBy(t, {0, 1, 0}, 0.2f).SetEase(Ease::Linear))
        .AppendCallback(Note(type == LoopType::Yoyo ? "yoyo end" : "restart end"))
        .SetLoops(2, type);
  };
  make(LoopType::Restart);
  loop.RunFrames(5);  // 0.1 s into the second run, which starts from the beginning again
  // The second run rewinds the relative moves to their first start values. Were they added to
  // where the first run ended, x would be 1.5.
  EXPECT_EQ(t.localPosition(), (Vec3{0.5f, 0, 0}));
  loop.RunFrames(3);
  EXPECT_EQ(t.localPosition(), (Vec3{1, 1, 0}));

  make(LoopType::Yoyo);
  loop.RunFrames(5);  // 0.1 s on the way back
  // Backwards the last move is undone first, so y falls from 1 to 0.5 while x is still 1.
  EXPECT_EQ(t.localPosition(), (Vec3{1, 0.5f, 0}));
  loop.RunFrames(3);
  EXPECT_EQ(t.localPosition(), (Vec3{0, 0, 0}));
  // One run lasts four frames. The restart calls its end callback in each run; the yoyo calls it
  // once, at the turn in frame 8 + 4 = 12, and not again on the way back.
  EXPECT_EQ(journal, (Journal{"restart end at 4", "restart end at 8", "yoyo end at 12"}));
}

TEST_F(TweenTest, SequencesNestAndCompleteOnDemand) {
  Sequence inner = Tweens::NewSequence(object);
  inner.Append(Tweens::MoveBy(t, {1, 0, 0}, 0.2f).SetEase(Ease::Linear)).AppendCallback(Note("inner"));
  Sequence outer = Tweens::NewSequence(object);
  // The inner sequence takes its place as one item from 0.1 to 0.3 s, and the fade follows from
  // 0.3 to 0.5 s. So the inner callback comes in frame 3 and the outer end in frame 5.
  outer.AppendInterval(0.1f).Append(inner).Append(Tweens::FadeTo(fader, 0, 0.2f).SetEase(Ease::Linear));
  outer.OnComplete(Note("outer"));
  loop.RunFrames(2);
  EXPECT_FLOAT_EQ(t.localPosition().x, 0.5f);
  loop.RunFrames(2);
  EXPECT_FLOAT_EQ(t.localPosition().x, 1);
  EXPECT_FLOAT_EQ(fader.alpha(), 0.5f);
  EXPECT_EQ(journal, Journal{"inner at 3"});

  // The outer sequence still has one frame to go here, which is why "outer at 5" appears before
  // the entries of the early one.
  t.SetLocalPosition({0, 0, 0});
  fader.SetAlpha(1);
  Sequence early = Tweens::NewSequence(object);
  early.Append(Tweens::MoveBy(t, {0, 2, 0}, 0.4f)).AppendCallback(Note("midway")).Append(Tweens::FadeTo(fader, 0, 0.4f));
  early.OnComplete(Note("early"));
  loop.RunFrames(1);
  // Completing by hand plays the rest of the timeline at once: both items reach their ends, and
  // the callback between them runs before OnComplete, all in frame 5.
  early.Kill(true);
  EXPECT_FLOAT_EQ(t.localPosition().y, 2);
  EXPECT_FLOAT_EQ(fader.alpha(), 0);
  EXPECT_EQ(journal, (Journal{"inner at 3", "outer at 5", "midway at 5", "early at 5"}));
}

TEST_F(TweenTest, ASequenceRefusesTweensThatHaveBegun) {
  LogCapture log;
  Tween running = Tweens::ScaleTo(t, 2, 1);
  loop.RunFrames(1);
  Sequence sequence = Tweens::NewSequence(object);
  // The tween has already stepped once, so it is refused with a log entry and stays with the
  // runner.
  sequence.Append(running);
  EXPECT_TRUE(log.Contains("has not begun"));
  EXPECT_TRUE(running.IsActive());
  // One frame before and nine now make up its full second.
  loop.RunFrames(9);
  EXPECT_FALSE(running.IsActive());  // it ran on by itself
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScaleAndPausedOnesWait) {
  world.time().SetTimeScale(0);
  Tweens::FadeTo(fader, 0, 0.2f).SetTimeMode(TimeMode::Unscaled).SetEase(Ease::Linear);
  Tween scaled = Tweens::ScaleTo(t, 2, 0.2f);
  loop.RunFrames(2);
  EXPECT_FLOAT_EQ(fader.alpha(), 0);
  EXPECT_FLOAT_EQ(t.localScale().x, 1);
  world.time().SetTimeScale(1);
  // Paused before any scaled time has passed, so after Play it still needs its whole 0.2 s, two
  // frames.
  scaled.Pause();
  loop.RunFrames(5);
  EXPECT_FLOAT_EQ(t.localScale().x, 1);
  EXPECT_FALSE(scaled.IsPlaying());
  scaled.Play();
  loop.RunFrames(2);
  EXPECT_FLOAT_EQ(t.localScale().x, 2);
}

TEST_F(TweenTest, AFailingCallbackEndsOnlyItsTween) {
  LogCapture log;
  Tweens::ScaleTo(t, 2, 0.3f).OnUpdate([] { throw std::runtime_error("broken sprite"); });
  Tweens::FadeTo(fader, 0, 0.3f).OnComplete(Note("faded"));
  loop.RunFrames(5);
  // The fade was made after the failing tween and steps after it in the same frames, yet it
  // finishes on time in frame 3.
  EXPECT_EQ(journal, Journal{"faded at 3"});
  EXPECT_TRUE(log.Contains("a tween of \"dish\" failed: broken sprite"));
  // OnUpdate would throw in every frame, so a single error means that the tween was dropped after
  // the first.
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_EQ(runner().activeCount(), 0u);
}

TEST_F(TweenTest, ACallbackMayStartAndKillTweens) {
  // Declared outside the callback, which assigns it through a reference, so the handle outlives
  // the call.
  Tween second;
  Tweens::ScaleTo(t, 2, 0.1f).OnComplete([&] {
    second = Tweens::FadeTo(fader, 0, 0.1f).SetEase(Ease::Linear).OnComplete(Note("second"));
  });
  Tween victim = Tweens::MoveBy(t, {5, 0, 0}, 1);
  // Made after the victim, so it steps later: the kill reaches a tween that has already moved in
  // this frame.
  Tweens::Value(object, 0.f, 1.f, 0.1f, [](float) {}).OnComplete([&] { victim.Kill(); });
  loop.RunFrames(1);
  EXPECT_FLOAT_EQ(fader.alpha(), 1);  // made during the tween phase: it starts next frame
  EXPECT_FALSE(victim.IsActive());
  loop.RunFrames(1);
  EXPECT_EQ(journal, Journal{"second at 2"});
}

}  // namespace
}  // namespace engine
