#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"
#include "game/Client.h"
#include "game/ClientMoneyPopup.h"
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

}  // namespace
}  // namespace game
