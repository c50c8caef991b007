#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"
#include "game/Client.h"
#include "game/ClientMoneyPopup.h"
#include "game/ClientMoneyPopupPool.h"
#include "game/assets/ClientTemplates.h"

namespace game {
namespace {

TEST(ClientMoneyPopupTest, RisesHoldsFadesAndGoes) {
  engine::World world;
  engine::FixedStepDriver loop{world, 0.05f};
  ClientTemplates::Register(world.prefabs());
  engine::GameObject& object =
      world.prefabs().Find(Client::kMoneyPopupResource).Instantiate(world, nullptr, engine::Vec3{2, 3, 0});
  ClientMoneyPopup& popup = *object.GetComponent<ClientMoneyPopup>();
  ASSERT_TRUE(popup.icon && popup.text);
  popup.SetValue("12.5x2");
  EXPECT_EQ(popup.text->text(), "12.5x2");
  const engine::Color textColour = popup.text->color();
  const engine::Ref<ClientMoneyPopup> label = &popup;

  loop.RunFrames(1);  // its first frame: the sequence begins
  struct Sample {
    int framesLater;  // 0.05 s each, after the first (which plays its first 0.05 s)
    float y;          // < 0: between the start and the top
    float alpha;      // < 0: between 1 and 0
  };
  const Sample samples[] = {{3, -1, 1}, {8, 4, 1}, {12, 4, 1}, {16, 4, -1}};
  int at = 0;
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.framesLater);
    loop.RunFrames(static_cast<std::uint64_t>(s.framesLater - at));
    at = s.framesLater;
    ASSERT_TRUE(label);
    const engine::Vec3 position = label->transform().position();
    EXPECT_NEAR(position.x, 2, 1e-5);
    if (s.y >= 0) {
      EXPECT_NEAR(position.y, s.y, 1e-4);
    } else {
      EXPECT_GT(position.y, 3);
      EXPECT_LT(position.y, 4);
    }
    const float alpha = label->text->alpha();
    EXPECT_EQ(label->icon->alpha(), alpha);
    if (s.alpha >= 0) {
      EXPECT_NEAR(alpha, s.alpha, 1e-4);
    } else {
      EXPECT_GT(alpha, 0);
      EXPECT_LT(alpha, 1);
    }
    EXPECT_EQ(label->text->color().WithAlpha(1), textColour.WithAlpha(1));  // its own colour
  }
  loop.RunFrames(5);
  EXPECT_FALSE(label);
}

// A label kept by a pool, shown again, is a new copy of its template to the eye: the same
// look, place and movement frame by frame as one made in the same frame, and drawn over
// the labels raised before it. It goes back to the pool; a label without one is destroyed.
TEST(ClientMoneyPopupTest, AKeptLabelPlaysAgainExactlyAsANewCopy) {
  engine::World world;
  engine::FixedStepDriver loop{world, 0.05f};
  ClientTemplates::Register(world.prefabs());
  auto make = [&world](engine::Vec3 at) -> ClientMoneyPopup& {
    engine::GameObject& object = world.prefabs().Find(Client::kMoneyPopupResource).Instantiate(world, nullptr);
    object.transform().SetPosition(at);
    return *object.GetComponent<ClientMoneyPopup>();
  };
  const auto pool = std::make_shared<ClientMoneyPopupPool>();
  ClientMoneyPopup& kept = make({2, 3, 0});
  kept.KeepIn(pool);
  kept.SetValue("7");
  loop.RunFrames(25);
  ASSERT_EQ(pool->KeptCount(), 1u);
  EXPECT_FALSE(kept.gameObject().activeSelf());

  ClientMoneyPopup& fresh = make({5, 1, 0});
  const engine::Ref<ClientMoneyPopup> freshLabel = &fresh;
  ClientMoneyPopup* again = pool->Take({5, 1, 0});
  ASSERT_EQ(again, &kept);
  EXPECT_EQ(pool->KeptCount(), 0u);
  EXPECT_TRUE(again->gameObject().activeInHierarchy());
  EXPECT_EQ(again->text->text(), fresh.text->text()) << "its template's text, not the last value";
  EXPECT_EQ(again->gameObject().GetSiblingIndex(), fresh.gameObject().GetSiblingIndex() + 1);
  fresh.SetValue("12.5");
  again->SetValue("12.5");
  for (int frame = 0; frame < 15; ++frame) {
    SCOPED_TRACE(frame);
    const engine::Vec3 a = again->transform().position(), b = fresh.transform().position();
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(again->transform().rotation(), fresh.transform().rotation());
    EXPECT_EQ(again->icon->color(), fresh.icon->color());
    EXPECT_EQ(again->text->color(), fresh.text->color());
    EXPECT_EQ(again->text->text(), fresh.text->text());
    loop.RunFrames(1);
  }
  loop.RunFrames(5);
  EXPECT_FALSE(freshLabel) << "no pool: destroyed";
  EXPECT_EQ(pool->KeptCount(), 1u);
  EXPECT_FALSE(kept.gameObject().activeSelf());
}

}  // namespace
}  // namespace game
