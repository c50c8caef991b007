// The world's tweens, stepped at FramePhase::Tweens in the order they were made.
//
// Rules the runner keeps:
//   - A tween whose target (or owner) is destroyed ends at once, silently: no callbacks.
//   - A tween made during the tween phase first steps in the next frame.
//   - Ended tweens are freed after the phase; their slots are reused, so stepping costs no
//     allocation: the node pool and the run order keep their capacity.
//   - A callback, setter or target that throws is logged and ends that tween (the whole
//     sequence, for a tween inside one); the loop goes on.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/SlotPool.h"
#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include "engine/event/Subscription.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenNode.h"

namespace engine {

class TweenRunner final : public WorldService {
 public:
  explicit TweenRunner(World& world);
  ~TweenRunner() override;

  static TweenRunner& Of(World& world) { return world.Service<TweenRunner>(); }

  // Takes a filled-in node (target, values, duration) and starts it.
  Tween Add(detail::TweenNode node);

  // Tweens (and sequences) running at the top level, and all live nodes.
  std::size_t activeCount() const { return _activeCount; }

  // --- for the handles
  detail::TweenNode* Find(SlotId tween);
  void Kill(std::uint32_t slot, bool complete);
  // Places child on the sequence's timeline at start; false (and a log line) when it cannot.
  bool Nest(std::uint32_t sequence, std::uint32_t child, double start);
  void AddCallback(std::uint32_t sequence, double start, std::function<void()> callback);

 private:
  using Node = detail::TweenNode;

  void RunFrame();
  void Step(std::uint32_t slot, Node& node, double dt);
  // True when the sequence has played its last loop.
  bool StepSequence(Node& node, double dt);
  void Finish(std::uint32_t slot);
  void JumpToEnd(std::uint32_t slot);

  // Puts a leaf tween at `at` seconds since it began (delay and loops included).
  void Render(Node& node, double at);
  void RenderEnd(Node& node);
  void Capture(Node& node);
  void Apply(Node& node, float linear, float eased);
  // Moves a sequence's timeline from one point to another, rendering what lies between.
  void WalkForward(Node& sequence, double from, double to);
  void WalkBackward(Node& sequence, double from, double to);
  void RenderItem(Node& sequence, std::size_t item, double local);
  void ResetPass(Node& sequence);

  std::uint32_t Place(detail::TweenNode node);
  void Free(std::uint32_t slot);
  // Takes a top-level tween out of the run order, ended or nested; an ended one is freed
  // after the phase.
  void Leave(std::uint32_t slot, Node& node);
  void FreeEnded();
  // Closes the holes Leave made in the run order.
  void Compact();
  Node& At(std::uint32_t slot) { return _nodes[slot]; }
  bool Live(std::uint32_t slot) const { return _nodes.IsLive(slot); }

  World* _world;
  SlotPool<Node, TweenRunner> _nodes{*this};
  struct Active {
    std::uint32_t slot;
    Node* node;
  };
  // Top-level tweens in the order they were made, with their nodes (the pool's slots
  // never move); a null node is a hole left by one that ended or joined a sequence.
  std::vector<Active> _active;
  std::size_t _holes = 0;
  // Tweens that ended since the last phase, with the place they had in the run order.
  struct Ended {
    std::uint32_t index;
    std::uint32_t slot;
  };
  std::vector<Ended> _ended;
  std::vector<Ended> _freeing;
  std::size_t _activeCount = 0;
  Subscription _phase;
};

}  // namespace engine
