/*
 * Checks the shape of trees built by chained calls, without ticking them. A composite stays open
 * until its End, whereas a decorator takes the next node as its child and closes with it. The
 * built tree is inspected by casting its nodes, and chains that break these rules must throw
 * std::logic_error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "BehaviorProbes.h"
#include "engine/ai/BehaviorComposite.h"
#include "engine/ai/BehaviorDecorator.h"
#include "engine/ai/BehaviorTreeBuilder.h"

namespace engine {
namespace {

using testing_ai::Flag;

TEST(BehaviorTreeBuilderTest, NestsCompositesAndClosesDecoratorsAfterTheirChild) {
  bool flag = true;
  // Opens and closes its own sequence, so the chain carries on in the selector that Apply was
  // called in.
  auto guardedPart = [&](BehaviorTreeBuilder& b) { b.Sequence(AbortType::Self).Condition<Flag>(flag).End(); };
  BehaviorTree tree = BehaviorTreeBuilder()
                          .Selector()
                          .Inverter()
                          .Inverter()
                          .Condition<Flag>(flag)
                          .Apply(guardedPart)
                          .Repeat(2)
                          .Sequence()
                          .Condition<Flag>(flag)
                          .End()
                          .End()
                          .Build();
  auto& root = dynamic_cast<BehaviorComposite&>(*tree.root());
  // The children are the doubly inverted condition, the applied sequence and the repeat. The End
  // of the inner sequence also completes Repeat, which leaves the last End for the selector.
  ASSERT_EQ(root.childCount(), 3u);
  auto& outer = dynamic_cast<BehaviorDecorator&>(root.child(0));
  EXPECT_TRUE(outer.IsConditional()) << "an inverted condition is still a condition";
  EXPECT_EQ(dynamic_cast<BehaviorComposite&>(root.child(1)).abortType(), AbortType::Self);
  auto& repeat = dynamic_cast<BehaviorDecorator&>(root.child(2));
  EXPECT_EQ(dynamic_cast<BehaviorComposite&>(*repeat.child()).childCount(), 1u);
}

TEST(BehaviorTreeBuilderTest, AMisshapenTreeIsRefused) {
  bool flag = true;
  // In order: an End with nothing open, an empty tree, an unclosed composite, a decorator without
  // a child, a second root, and a name with no node to carry it.
  const std::vector<std::function<void()>> misshapen = {
      [] { BehaviorTreeBuilder().End(); },
      [] { BehaviorTreeBuilder().Build(); },
      [] { BehaviorTreeBuilder().Sequence().Build(); },
      [] { BehaviorTreeBuilder().Sequence().Inverter().End(); },
      [&] { BehaviorTreeBuilder().Condition<Flag>(flag).Condition<Flag>(flag); },
      [] { BehaviorTreeBuilder().Named("first"); },
  };
  for (std::size_t i = 0; i < misshapen.size(); ++i) EXPECT_THROW(misshapen[i](), std::logic_error) << "case " << i;
}

}  // namespace
}  // namespace engine
