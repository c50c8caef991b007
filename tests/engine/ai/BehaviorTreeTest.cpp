#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BehaviorProbes.h"
#include "engine/ai/BehaviorCondition.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/ai/BehaviorTreeBuilder.h"
#include "engine/ai/BehaviorTreeRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"

namespace engine {
namespace {

using testing_ai::Flag;
using testing_ai::Journal;
using testing_ai::Probe;
using S = TaskStatus;
using Lines = std::vector<std::string>;

class BehaviorTreeTest : public ::testing::Test {
 protected:
  // Runs the tree on a fresh object, ticked once per frame from the next frame on.
  BehaviorTreeRunner& Run(BehaviorTree tree) {
    GameObject& go = world.CreateObject("npc");
    return go.AddComponent<BehaviorTreeRunner>(std::move(tree));
  }
  // Journal lines noted since the last call.
  Lines Since() {
    Lines fresh(journal.lines.begin() + static_cast<std::ptrdiff_t>(_seen), journal.lines.end());
    _seen = journal.lines.size();
    return fresh;
  }

  Journal journal;
  std::deque<S> results;  // stable addresses for the probes
  World world;
  FixedStepDriver loop{world};

 private:
  std::size_t _seen = 0;
};

struct OrderCase {
  const char* composite;
  std::vector<S> childResults;
  S expected;
  Lines started;
};

TEST_F(BehaviorTreeTest, CompositesRunChildrenInOrderUntilTheirRuleStops) {
  const std::vector<OrderCase> cases = {
      {"sequence", {S::Success, S::Success, S::Success}, S::Success, {"0", "1", "2"}},
      {"sequence", {S::Success, S::Failure, S::Success}, S::Failure, {"0", "1"}},
      {"sequence", {S::Success, S::Running, S::Success}, S::Running, {"0", "1"}},
      {"sequence", {}, S::Success, {}},
      {"selector", {S::Failure, S::Failure, S::Failure}, S::Failure, {"0", "1", "2"}},
      {"selector", {S::Failure, S::Success, S::Failure}, S::Success, {"0", "1"}},
      {"selector", {S::Failure, S::Running, S::Success}, S::Running, {"0", "1"}},
      {"selector", {}, S::Failure, {}},
      {"parallel", {S::Success, S::Running, S::Success}, S::Running, {"0", "1", "2"}},
      {"parallel", {S::Success, S::Failure, S::Running}, S::Failure, {"0", "1"}},
      {"parallel", {S::Success, S::Success}, S::Success, {"0", "1"}},
  };
  GameObject& owner = world.CreateObject("owner");
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(std::string(c.composite) + " of " + std::to_string(c.childResults.size()));
    BehaviorTreeBuilder build;
    const std::string kind = c.composite;
    if (kind == "sequence") build.Sequence();
    if (kind == "selector") build.Selector();
    if (kind == "parallel") build.Parallel();
    for (std::size_t i = 0; i < c.childResults.size(); ++i)
      build.Action<Probe>(std::to_string(i), journal, results.emplace_back(c.childResults[i]));
    BehaviorTree tree = build.End().Build();
    tree.Load(owner);
    journal.lines.clear();
    EXPECT_EQ(tree.Tick(), c.expected);
    Lines started;
    for (const std::string& line : journal.lines)
      if (line.ends_with(":start")) started.push_back(line.substr(0, line.find(':')));
    EXPECT_EQ(started, c.started);
  }
}

TEST_F(BehaviorTreeTest, ARunningChildResumesWithoutItsSiblingsRunningAgain) {
  S second = S::Running;
  Run(BehaviorTreeBuilder()
          .Sequence()
          .Action<Probe>("a", journal, results.emplace_back(S::Success))
          .Action<Probe>("b", journal, second)
          .Action<Probe>("c", journal, results.emplace_back(S::Success))
          .End()
          .Build());
  loop.RunFrames(3);
  EXPECT_EQ(Since(), (Lines{"a:load@npc", "b:load@npc", "c:load@npc", "a:start", "a:end", "b:start"}));
  second = S::Success;
  loop.RunFrames(1);
  EXPECT_EQ(Since(), (Lines{"b:end", "c:start", "c:end"}));
}

TEST_F(BehaviorTreeTest, DecoratorsChangeOrRepeatTheirChildsResult) {
  struct Case {
    const char* name;
    void (*decorate)(BehaviorTreeBuilder&);
    S child;
    int frames;
    S expected;
    int childStarts;
  };
  const std::vector<Case> cases = {
      {"inverter of success", [](BehaviorTreeBuilder& b) { b.Inverter(); }, S::Success, 1, S::Failure, 1},
      {"inverter of failure", [](BehaviorTreeBuilder& b) { b.Inverter(); }, S::Failure, 1, S::Success, 1},
      {"inverter of running", [](BehaviorTreeBuilder& b) { b.Inverter(); }, S::Running, 1, S::Running, 1},
      {"succeeder of failure", [](BehaviorTreeBuilder& b) { b.Succeeder(); }, S::Failure, 1, S::Success, 1},
      {"repeat 3, on frame 2", [](BehaviorTreeBuilder& b) { b.Repeat(3); }, S::Success, 2, S::Running, 2},
      {"repeat 3, on frame 3", [](BehaviorTreeBuilder& b) { b.Repeat(3); }, S::Success, 3, S::Success, 3},
      {"repeat for ever", [](BehaviorTreeBuilder& b) { b.Repeat(); }, S::Failure, 10, S::Running, 10},
      {"repeat until failure", [](BehaviorTreeBuilder& b) { b.Repeat(0, true); }, S::Failure, 1, S::Failure, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BehaviorTreeBuilder build;
    c.decorate(build);
    BehaviorTreeRunner& runner = Run(build.Action<Probe>("x", journal, results.emplace_back(c.child)).Build());
    journal.lines.clear();
    loop.RunFrames(static_cast<std::uint64_t>(c.frames));
    EXPECT_EQ(runner.tree().status(), c.expected);
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "x:start"), c.childStarts);
    runner.gameObject().Destroy();
    loop.RunFrames(1);
  }
}

// Abort settings of a guarded branch, seen from a tiny tree:
//   Selector
//     Sequence(abort): Flag(guard), Probe "guarded" (running)
//     Probe "fallback" (running)
struct AbortCase {
  AbortType abort;
  bool guardFirst;  // the guard's value on the first frame; it flips before the second
  Lines secondFrame;
};

TEST_F(BehaviorTreeTest, AGuardChangeAbortsTheRunningBranchOnTheNextTick) {
  const std::vector<AbortCase> cases = {
      // the guard falls while its own branch runs
      {AbortType::None, true, {}},
      {AbortType::Self, true, {"guarded:abort", "fallback:start"}},
      {AbortType::LowerPriority, true, {}},
      {AbortType::Both, true, {"guarded:abort", "fallback:start"}},
      // the guard rises while the lower-priority branch runs
      {AbortType::None, false, {}},
      {AbortType::Self, false, {}},
      {AbortType::LowerPriority, false, {"fallback:abort", "guarded:start"}},
      {AbortType::Both, false, {"fallback:abort", "guarded:start"}},
  };
  for (const AbortCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "abort " << static_cast<int>(c.abort) << ", guard first " << c.guardFirst);
    bool guard = c.guardFirst;
    BehaviorTreeRunner& runner = Run(BehaviorTreeBuilder()
                                         .Selector()
                                         .Sequence(c.abort)
                                         .Condition<Flag>(guard)
                                         .Action<Probe>("guarded", journal, results.emplace_back(S::Running))
                                         .End()
                                         .Action<Probe>("fallback", journal, results.emplace_back(S::Running))
                                         .End()
                                         .Build());
    loop.RunFrames(2);
    Since();
    guard = !guard;
    loop.RunFrames(1);
    EXPECT_EQ(Since(), c.secondFrame);
    loop.RunFrames(2);
    EXPECT_EQ(Since(), Lines{}) << "an abort happens once, then the new branch runs on";
    EXPECT_EQ(runner.tree().status(), S::Running);
    runner.gameObject().Destroy();
    loop.RunFrames(1);
    Since();
  }
}

// The shape of a visit driven by one state: each branch is guarded by its state and aborts
// both itself and the branches after it, under a repeat.
TEST_F(BehaviorTreeTest, StateGuardedBranchesFollowTheStateBothWays) {
  enum class Mood { Waiting, Eating, Gone };
  Mood mood = Mood::Waiting;
  bool waiting = true, eating = false;
  auto setMood = [&](Mood m) {
    mood = m;
    waiting = mood == Mood::Waiting;
    eating = mood == Mood::Eating;
  };
  Run(BehaviorTreeBuilder()
          .Repeat()
          .Selector()
          .Sequence(AbortType::Both)
          .Condition<Flag>(eating)
          .Action<Probe>("eat", journal, results.emplace_back(S::Running))
          .End()
          .Sequence(AbortType::Both)
          .Condition<Flag>(waiting)
          .Action<Probe>("wait", journal, results.emplace_back(S::Running))
          .End()
          .End()
          .Build());
  loop.RunFrames(1);
  EXPECT_EQ(Since(), (Lines{"eat:load@npc", "wait:load@npc", "wait:start"}));
  setMood(Mood::Eating);  // a higher-priority guard rises
  loop.RunFrames(1);
  EXPECT_EQ(Since(), (Lines{"wait:abort", "eat:start"}));
  setMood(Mood::Waiting);  // the running branch's own guard falls
  loop.RunFrames(1);
  EXPECT_EQ(Since(), (Lines{"eat:abort", "wait:start"}));
  setMood(Mood::Gone);  // every guard fails: the selector fails and the repeat tries again
  loop.RunFrames(3);
  EXPECT_EQ(Since(), (Lines{"wait:abort"}));
  setMood(Mood::Eating);
  loop.RunFrames(1);
  EXPECT_EQ(Since(), (Lines{"eat:start"}));
}

// A tree whose guards all read what a token announces ticks only the task at the end of its
// running branch while nothing is announced; it must step exactly as a tree whose guards are
// tested every tick: the same starts, ends and aborts on the same frames.
TEST_F(BehaviorTreeTest, GuardsThatAnnounceTheirChangesStepAsGuardsTestedEveryTick) {
  // A flag whose condition is re-tested only after the token announces a change, or always.
  class Watched : public BehaviorCondition {
   public:
    Watched(const bool& value, std::shared_ptr<detail::LifeToken> token) : _value(value), _token(std::move(token)) {}

   protected:
    void OnLoad() override {
      if (_token) RetestOnlyOnChange(_token);
    }
    TaskStatus OnUpdate() override { return _value ? TaskStatus::Success : TaskStatus::Failure; }

   private:
    const bool& _value;
    std::shared_ptr<detail::LifeToken> _token;
  };
  // Takes two ticks; as it finishes it clears the flag of its own guard and announces it.
  class LeaveTable : public BehaviorAction {
   public:
    LeaveTable(bool& eating, detail::LifeToken& token) : _eating(eating), _token(token) {}

   protected:
    void OnStart() override { _ticks = 0; }
    TaskStatus OnUpdate() override {
      if (++_ticks < 2) return TaskStatus::Running;
      _eating = false;
      ++_token.revision;
      return TaskStatus::Success;
    }

   private:
    int _ticks = 0;
    bool& _eating;
    detail::LifeToken& _token;
  };
  const auto play = [this](bool watched) {
    auto token = std::make_shared<detail::LifeToken>();
    const std::shared_ptr<detail::LifeToken> watch = watched ? token : nullptr;
    bool leaving = false, eating = false, waiting = true;
    S walk = S::Running;
    BehaviorTreeRunner& runner = Run(BehaviorTreeBuilder()
                                         .Repeat()
                                         .Selector()
                                         .Sequence(AbortType::LowerPriority)
                                         .Condition<Watched>(leaving, watch)
                                         .Action<Probe>("leave", journal, results.emplace_back(S::Running))
                                         .End()
                                         .Sequence(AbortType::Both)
                                         .Condition<Watched>(eating, watch)
                                         .Action<Probe>("walk", journal, walk)
                                         .Action<LeaveTable>(eating, *token)
                                         .Action<Probe>("eat", journal, results.emplace_back(S::Running))
                                         .End()
                                         .Sequence(AbortType::Self)
                                         .Condition<Watched>(waiting, watch)
                                         .Action<Probe>("wait", journal, results.emplace_back(S::Running))
                                         .End()
                                         .End()
                                         .Build());
    std::vector<Lines> frames;
    const auto step = [&](int count) {
      for (int i = 0; i < count; ++i) {
        loop.RunFrames(1);
        frames.push_back(Since());
      }
    };
    const auto announce = [&] { ++token->revision; };
    step(3);
    eating = true, waiting = false;  // a higher branch's guard rises
    announce();
    step(3);
    walk = S::Success;  // the walk ends under the shortcut, then the next task as it announces a change
    step(3);
    waiting = true;
    announce();
    step(2);
    runner.tree().Abort();  // from outside: the next tick begins again at the root
    step(2);
    leaving = true;
    announce();
    step(2);
    runner.gameObject().Destroy();
    step(1);
    return frames;
  };
  const std::vector<Lines> everyTick = play(false);
  const std::vector<Lines> onChange = play(true);
  EXPECT_EQ(onChange, everyTick);
  // The story the frames tell: a task's end hands on to the next task within its frame,
  // and a guard that task made fall is seen on the next tick.
  ASSERT_EQ(everyTick.size(), 16u);
  EXPECT_EQ(everyTick[3], (Lines{"wait:abort", "walk:start"}));
  EXPECT_EQ(everyTick[6], (Lines{"walk:end"}));
  EXPECT_EQ(everyTick[7], (Lines{"eat:start"}));
  EXPECT_EQ(everyTick[8], (Lines{"eat:abort"}));
  EXPECT_EQ(everyTick[9], (Lines{"wait:start"}));
}

TEST_F(BehaviorTreeTest, AnExceptionInATaskIsLoggedAndCountsAsItsFailure) {
  class Throws : public BehaviorAction {
   protected:
    TaskStatus OnUpdate() override { throw std::runtime_error("no plate"); }
    void OnEnd() override { ended = true; }

   public:
    bool ended = false;
  };
  LogCapture log;
  BehaviorTree tree = BehaviorTreeBuilder()
                          .Selector()
                          .Action<Throws>()
                          .Named("take plate")
                          .Action<Probe>("after", journal, results.emplace_back(S::Success))
                          .End()
                          .Build();
  GameObject& owner = world.CreateObject("owner");
  tree.Load(owner);
  EXPECT_EQ(tree.Tick(), S::Success);
  EXPECT_TRUE(log.Contains("\"take plate\" failed in its update step: no plate"));
  EXPECT_TRUE(dynamic_cast<BehaviorComposite&>(*tree.root()).child(0).status() == S::Failure);
  EXPECT_TRUE(static_cast<Throws&>(dynamic_cast<BehaviorComposite&>(*tree.root()).child(0)).ended);
  EXPECT_EQ(journal.lines.back(), "after:end");
}

// A task that has run for a while is ticked straight by the tree: a fault there ends it the same way.
TEST_F(BehaviorTreeTest, ATaskThatThrowsAfterRunningIsLoggedAndCountsAsItsFailure) {
  class ThrowsLater : public BehaviorAction {
   protected:
    TaskStatus OnUpdate() override {
      if (++_ticks < 3) return TaskStatus::Running;
      throw std::runtime_error("plate dropped");
    }
    void OnEnd() override { journal->Note(status() == TaskStatus::Failure ? "carry:failed" : "carry:other"); }

   public:
    explicit ThrowsLater(Journal& j) : journal(&j) {}
    Journal* journal;
    int _ticks = 0;
  };
  LogCapture log;
  BehaviorTree tree = BehaviorTreeBuilder()
                          .Selector()
                          .Action<ThrowsLater>(journal)
                          .Named("carry")
                          .Action<Probe>("after", journal, results.emplace_back(S::Success))
                          .End()
                          .Build();
  GameObject& owner = world.CreateObject("owner");
  tree.Load(owner);
  Since();
  EXPECT_EQ(tree.Tick(), S::Running);
  EXPECT_EQ(tree.Tick(), S::Running);
  EXPECT_TRUE(Since().empty());
  EXPECT_EQ(tree.Tick(), S::Success);
  EXPECT_TRUE(log.Contains("\"carry\" failed in its update step: plate dropped"));
  EXPECT_EQ(Since(), (Lines{"carry:failed", "after:start", "after:end"}));
}

// The branch a tree goes straight to belongs to its nodes: it moves with them.
TEST_F(BehaviorTreeTest, AMovedTreeRunsOnWhereItWentAndNotWhereItWas) {
  S walk = S::Running;
  BehaviorTree first = BehaviorTreeBuilder().Sequence().Action<Probe>("walk", journal, walk).End().Build();
  GameObject& owner = world.CreateObject("owner");
  first.Load(owner);
  first.Tick();
  first.Tick();  // the branch to walk is known now
  BehaviorTree second = std::move(first);
  Since();
  EXPECT_EQ(first.Tick(), S::Inactive);  // NOLINT(bugprone-use-after-move): a moved tree is empty
  EXPECT_EQ(second.Tick(), S::Running);
  walk = S::Success;
  EXPECT_EQ(second.Tick(), S::Success);
  EXPECT_EQ(Since(), (Lines{"walk:end"}));
}

// A condition takes a shorter tick than other nodes; its faults still end as failures.
TEST_F(BehaviorTreeTest, AConditionThatThrowsOrRunsIsLoggedAndFails) {
  class Odd : public BehaviorCondition {
   public:
    explicit Odd(bool throws) : _throws(throws) {}

   protected:
    TaskStatus OnUpdate() override {
      if (_throws) throw std::runtime_error("no customer");
      return TaskStatus::Running;
    }

   private:
    bool _throws;
  };
  for (const bool throws : {true, false}) {
    LogCapture log;
    BehaviorTree tree = BehaviorTreeBuilder().Selector().Condition<Odd>(throws).Named("odd").End().Build();
    GameObject& owner = world.CreateObject("owner");
    tree.Load(owner);
    EXPECT_EQ(tree.Tick(), S::Failure) << throws;
    EXPECT_EQ(dynamic_cast<BehaviorComposite&>(*tree.root()).child(0).status(), S::Failure) << throws;
    EXPECT_TRUE(log.Contains(throws ? "\"odd\" failed in its update step: no customer"
                                    : "\"odd\" returned 3 from a condition; counted as a failure"))
        << throws;
  }
}

}  // namespace
}  // namespace engine
