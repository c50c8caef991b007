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
    int framesLater;  // 0.05 s each
    float y, alpha;
  };
  const Sample samples[] = {{4, 3.5f, 1}, {8, 4, 1}, {14, 4, 1}, {17, 4, 0.5f}};
  int at = 0;
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.framesLater);
    loop.RunFrames(static_cast<std::uint64_t>(s.framesLater - at));
    at = s.framesLater;
    ASSERT_TRUE(label);
    EXPECT_NEAR(label->transform().position().x, 2, 1e-5);
    EXPECT_NEAR(label->transform().position().y, s.y, 1e-4);
    EXPECT_NEAR(label->icon->alpha(), s.alpha, 1e-4);
    EXPECT_NEAR(label->text->alpha(), s.alpha, 1e-4);
    EXPECT_EQ(label->text->color().WithAlpha(1), textColour.WithAlpha(1));  // its own colour
  }
  loop.RunFrames(5);
  EXPECT_FALSE(label);
}

}  // namespace
}  // namespace game
