/*
 * Grows a tree call by call, with a stack of the nodes that still take children. A new node goes
 * through Attach, which hands it to the top of the stack, or makes it the root when the stack is
 * empty; composites and decorators are then pushed themselves. Closing a composite or adding a
 * leaf also pops the decorators this completes, and Build needs the stack to be empty.
 */
#include "engine/ai/BehaviorTreeBuilder.h"

#include <stdexcept>
#include <string>

#include "engine/ai/BehaviorInverter.h"
#include "engine/ai/BehaviorParallel.h"
#include "engine/ai/BehaviorRepeater.h"
#include "engine/ai/BehaviorSelector.h"
#include "engine/ai/BehaviorSequence.h"
#include "engine/ai/BehaviorSucceeder.h"

namespace engine {

BehaviorTreeBuilder& BehaviorTreeBuilder::Sequence(AbortType abortType) {
  return Begin(std::make_unique<BehaviorSequence>(abortType));
}

BehaviorTreeBuilder& BehaviorTreeBuilder::Selector(AbortType abortType) {
  return Begin(std::make_unique<BehaviorSelector>(abortType));
}

BehaviorTreeBuilder& BehaviorTreeBuilder::Parallel() { return Begin(std::make_unique<BehaviorParallel>()); }

BehaviorTreeBuilder& BehaviorTreeBuilder::Begin(std::unique_ptr<BehaviorComposite> composite) {
  if (!composite) throw std::logic_error("behaviour tree builder: a null composite");
  // The raw pointer is taken before Attach moves the ownership away. The push comes after Attach,
  // or the node would be handed to itself instead of to its parent.
  BehaviorComposite* raw = composite.get();
  Attach(std::move(composite));
  _open.push_back({raw, nullptr});
  return *this;
}

BehaviorTreeBuilder& BehaviorTreeBuilder::End() {
  if (_open.empty()) throw std::logic_error("behaviour tree builder: End() without an open composite");
  // An entry without a composite is a decorator, which closes through its child and not through
  // End().
  if (!_open.back().composite) throw std::logic_error("behaviour tree builder: End() where a decorator awaits its child");
  _open.pop_back();
  // The composite just closed may be a decorator's child: in Repeat().Sequence()...End(), End pops
  // the sequence and this pops the repeater.
  CloseFilledDecorators();
  return *this;
}

BehaviorTreeBuilder& BehaviorTreeBuilder::Inverter() { return Decorate(std::make_unique<BehaviorInverter>()); }

BehaviorTreeBuilder& BehaviorTreeBuilder::Repeat(int count, bool endOnFailure) {
  return Decorate(std::make_unique<BehaviorRepeater>(count, endOnFailure));
}

BehaviorTreeBuilder& BehaviorTreeBuilder::Succeeder() { return Decorate(std::make_unique<BehaviorSucceeder>()); }

BehaviorTreeBuilder& BehaviorTreeBuilder::Decorate(std::unique_ptr<BehaviorDecorator> decorator) {
  if (!decorator) throw std::logic_error("behaviour tree builder: a null decorator");
  BehaviorDecorator* raw = decorator.get();
  Attach(std::move(decorator));
  _open.push_back({nullptr, raw});
  return *this;
}

BehaviorTreeBuilder& BehaviorTreeBuilder::Add(std::unique_ptr<BehaviorNode> leaf) {
  if (!leaf) throw std::logic_error("behaviour tree builder: a null node");
  Attach(std::move(leaf));
  CloseFilledDecorators();
  return *this;
}

BehaviorTreeBuilder& BehaviorTreeBuilder::Named(std::string name) {
  if (!_last) throw std::logic_error("behaviour tree builder: Named() before any node");
  _last->SetName(std::move(name));
  return *this;
}

BehaviorTree BehaviorTreeBuilder::Build() {
  if (!_open.empty())
    throw std::logic_error("behaviour tree builder: " + std::to_string(_open.size()) + " node(s) left open at Build()");
  if (!_root) throw std::logic_error("behaviour tree builder: Build() of an empty tree");
  // The nodes now belong to the tree, so a later Named() throws instead of renaming one of them.
  _last = nullptr;
  return BehaviorTree(std::move(_root));
}

void BehaviorTreeBuilder::Attach(std::unique_ptr<BehaviorNode> node) {
  _last = node.get();
  if (_open.empty()) {
    if (_root) throw std::logic_error("behaviour tree builder: a tree has one root");
    _root = std::move(node);
    return;
  }
  const Open& parent = _open.back();
  if (parent.composite) {
    parent.composite->AddChild(std::move(node));
  } else {
    parent.decorator->SetChild(std::move(node));
  }
}

// Stops at the nearest open composite, so nested decorators close together: after
// Inverter().Repeat() and one leaf, both are popped.
void BehaviorTreeBuilder::CloseFilledDecorators() {
  while (!_open.empty() && !_open.back().composite) _open.pop_back();
}

}  // namespace engine
