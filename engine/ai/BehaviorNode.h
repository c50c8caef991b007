// One node of a behaviour tree: the tick that runs its start, update and end steps, and its abort.
//
// A node's life within its parent: Tick begins it (OnStart, then OnUpdate); while OnUpdate
// returns Running the node stays running and later ticks call only OnUpdate; once OnUpdate
// returns Success or Failure, OnEnd runs and the node is finished. Abort ends a running
// node early: its running descendants end first (innermost first), then its own OnEnd.
// The next tick of a finished or aborted node begins it again.
// An exception escaping a step is logged, the node counts as failed, and its end step runs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ai/TaskStatus.h"
#include "engine/core/Object.h"

namespace engine {

class BehaviorComposite;
class GameObject;

class BehaviorNode {
 public:
  BehaviorNode() = default;
  virtual ~BehaviorNode() = default;
  BehaviorNode(const BehaviorNode&) = delete;
  BehaviorNode& operator=(const BehaviorNode&) = delete;

  // Runs the node for one tick and returns Success, Failure or Running.
  TaskStatus Tick() {
    // The usual tick: an action that runs on. Its update, and its end when it has finished.
    if (_status == TaskStatus::Running && _conditional == Answer::No) {
      const TaskStatus result = Update();
      return result == TaskStatus::Running ? result : Conclude(result);
    }
    return TickOther();
  }
  // Ends a running node without a result; nothing happens to a node that is not running.
  void Abort();

  // Running while it runs; afterwards its last result, or Inactive after an abort (also
  // during its end step, which tells an abort from a finish).
  TaskStatus status() const { return _status; }
  bool running() const { return _status == TaskStatus::Running; }

  // True for nodes that only test a condition and never run across ticks: a composite may
  // re-test them every tick to abort a running branch.
  virtual bool IsConditional() const { return false; }

  // The name shown in log lines; the node's type when none was given.
  std::string label() const;
  void SetName(std::string name) { _name = std::move(name); }

 protected:
  // How a tick of this node, while it runs, reaches the task at the end of its running
  // branch (see BehaviorTree::Tick): Leaf for a running task, whose own tick is the work;
  // Through when the tick would only pass on to the running child given in next and give
  // back Running when that child does (no guard it re-tests can have changed since its
  // test; those it would meet are added to guards); Blocked when only a whole tick tells.
  // Nodes say Blocked unless they know better.
  enum class PathStep : std::uint8_t { Leaf, Through, Blocked };
  // The guards a running path rests on: each has given its result and reads only what its
  // token announces, so the path holds while none of their tokens has announced a change.
  // Kept as the tokens and the revisions seen (guards on one object share its token).
  struct PathGuards {
    static constexpr std::size_t kMost = 16;
    struct Seen {
      const detail::LifeToken* token;
      std::uint32_t revision;
    };
    std::size_t count = 0;  // first: the usual tick reads it, then the first tokens
    std::array<Seen, kMost> tokens;
    // False when the guard would be tested again, or when there is no room left.
    bool Add(const BehaviorNode& guard);
    bool AllUnchanged() const {
      for (std::size_t i = 0; i < count; ++i)
        if (!tokens[i].token->alive || tokens[i].token->revision != tokens[i].revision) return false;
      return true;
    }
  };
  virtual PathStep StepOnPath(BehaviorNode*& /*next*/, PathGuards& /*guards*/) const { return PathStep::Blocked; }

  virtual void OnStart() {}
  virtual TaskStatus OnUpdate() = 0;
  virtual void OnEnd() {}
  // Nodes with children abort those that are running.
  virtual void AbortChildren() {}
  // Called once, when the tree is set up on the object that runs it.
  virtual void Load(GameObject& owner) = 0;
  // The node as a composite, or null: a tree being loaded (in the frame after its object
  // is made) learns its composites without a dynamic_cast.
  virtual BehaviorComposite* AsComposite() { return nullptr; }

  // For conditions, whose start, end and abort steps are empty by construction: their tick
  // is just the test, without the calls to those steps (customers re-test guards every frame).
  void MarkPlainTest() { _plainTest = true; }
  // For such a test whose result depends only on what the object behind token announces
  // (Object::NoteChanged): while it lives and has announced nothing since the last test, a
  // composite takes the last result instead of testing again.
  void RetestOnlyOnChange(std::shared_ptr<const detail::LifeToken> token) { _watch = std::move(token); }

 private:
  friend class BehaviorComposite;
  friend class BehaviorDecorator;
  friend class BehaviorTree;

  // Clears the result of a finished node so its parent can tell what ran since it began.
  void Forget() {
    if (!running()) _status = TaskStatus::Inactive;
  }
  void Finish(TaskStatus result);
  template <typename Step>
  bool Guarded(const char* stepName, Step step) {
    try {
      step();
      return true;
    } catch (...) {
      LogFailure(stepName);
    }
    return false;
  }
  // Logs the exception being handled, which escaped the named step.
  void LogFailure(const char* stepName) const;
  // Every tick but the usual one of a running action.
  TaskStatus TickOther();
  // The update step's result (Failure when it throws).
  TaskStatus Update() {
    TaskStatus result = TaskStatus::Failure;
    if (!Guarded("update", [this, &result] { result = OnUpdate(); })) result = TaskStatus::Failure;
    return result;
  }
  // Ends the node with the result of its last update (an invalid one counts as Failure).
  TaskStatus Conclude(TaskStatus result);
  TaskStatus TickTest();
  // A plain test that would give its last result again (see RetestOnlyOnChange).
  bool UnchangedSinceTest() const { return _watch && _watch->alive && _watch->revision == _testedRevision; }
  // A guard whose re-test could change something: tested since its composite began and
  // not known to give the same result.
  bool NeedsRetest() const { return _status != TaskStatus::Inactive && !UnchangedSinceTest(); }
  bool Tested() const { return _status != TaskStatus::Inactive; }
  // IsConditional, asked once: what a node is does not change once it runs (an inverter's
  // child is given while the tree is built), and a running action is ticked every frame.
  bool Conditional();

  enum class Answer : std::uint8_t { Unknown, No, Yes };

  TaskStatus _status = TaskStatus::Inactive;
  bool _plainTest = false;
  // Set by the tree for one tick: a task that finished in the tree's shortcut gives that
  // result to the next tick instead of beginning again (held), and a composite on the way
  // to it does not re-test its guards, which the shortcut found unchanged (pathChecked).
  bool _held = false;
  bool _pathChecked = false;
  Answer _conditional = Answer::Unknown;
  std::uint32_t _testedRevision = 0;
  std::shared_ptr<const detail::LifeToken> _watch;
  std::string _name;
};

}  // namespace engine
