// The shipped scene with a stand-in main screen: the first restaurant open, the four
// upgrade lists on a canvas, and presses and keys sent through the engine's input path.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "engine/time/FixedStepDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UIText.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/scene/MenuScene.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedPreferenceStore.h"
#include "ui/ModMenu.h"
#include "ui/panels/DrinksDownList.h"
#include "ui/panels/FoodsDownList.h"
#include "ui/panels/SeatsDownList.h"
#include "ui/panels/SpeedDownList.h"
#include "ui/panels/UpgradeDownList.h"
#include "ui/widgets/BaseButton.h"

namespace test {

class PanelFixture : public testing::Test {
 protected:
  PanelFixture() {
    controller = &game::MenuScene::Build(world);
    if (!world.Find("Main Camera")) world.CreateObject("Main Camera").AddComponent<engine::Camera>();
    engine::UIEventSystem::Of(world);  // the main screen's presses and keys
    main = &world.CreateObject("Main");
    main->AddComponent<engine::UICanvas>();
    main->AddComponent<engine::RectTransform>().SetStretch();
    BuildLists();
  }

  // The four lists in the current language (made again: a change of language restarts the scene).
  void BuildLists() {
    if (engine::GameObject* old = world.Find("Main/Lists")) world.Destroy(*old);
    engine::GameObject& lists = main->AddChild("Lists");
    lists.AddComponent<engine::RectTransform>().SetStretch();
    speed = &ui::SpeedDownList::Build(List(lists, "SpeedList", 600));
    seats = &ui::SeatsDownList::Build(List(lists, "SeatsList", 420));
    foods = &ui::FoodsDownList::Build(List(lists, "FoodsList", 240));
    drinks = &ui::DrinksDownList::Build(List(lists, "DrinksList", 60));
    speed->Init(First());
    seats->Init(First());
    foods->Init(First());
    drinks->Init(First());
    loop.RunFrames(2);
  }

  engine::GameObject& List(engine::GameObject& parent, const std::string& name, float y) {
    engine::GameObject& list = parent.AddChild(name);
    list.AddComponent<engine::RectTransform>().SetAnchoredPosition({0, y});
    return list;
  }

  game::Restaurant& First() { return *controller->restaurants.at(0); }
  game::Restaurant& Second() { return *controller->restaurants.at(1); }
  double Money() { return controller->MoneyServices().Value(); }
  void SetMoney(double value) { controller->MoneyServices().AddMoney(value - Money()); }
  engine::UIModule& Menu() { return ui::ModMenu::Of(world); }

  // A finger down and up on the middle of a widget, a frame each.
  // Lays the canvases out as a drawn frame does (a run without graphics draws none).
  void LayOut() {
    engine::UICanvas::ForEachEnabled(world, [](engine::UICanvas& c) {
      if (&c.root() == &c) c.Layout();
    });
  }
  void Tap(const engine::GameObject& widget) {
    LayOut();
    const auto* rect = widget.GetComponent<engine::RectTransform>();
    const engine::Vec2 at = engine::UICanvas::Of(widget)->CanvasToScreen(rect->WorldCenter());
    engine::InputSystem::Of(world).Push({engine::PointerEvent::Kind::Down, at, 0});
    loop.RunFrames(1);
    engine::InputSystem::Of(world).Push({engine::PointerEvent::Kind::Up, at, 0});
    loop.RunFrames(1);
  }
  void Tap(const ui::BaseButton& button) { Tap(button.gameObject()); }
  // A buy button the balance cannot pay: its dark cover is on and its price reads on it
  // (a contrast of at least 3 to 1, as large text needs).
  static void ExpectUnaffordableLook(const ui::BaseButton& button) {
    const engine::GameObject* cover = button.inactiveCover.get();
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->activeSelf());
    const auto luminance = [](engine::Color c) {
      const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
      return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const float text = luminance(button.buttonText->color());
    const float face = luminance(cover->GetComponent<engine::UIImage>()->color());
    EXPECT_GE((std::max(text, face) + 0.05f) / (std::min(text, face) + 0.05f), 3.0f);
  }
  void Key(engine::Key key) {
    LayOut();
    engine::InputSystem::Of(world).PushKey(key);
    loop.RunFrames(1);
  }
  engine::Selectable* Focused() { return engine::UIEventSystem::Of(world).focus().focused(); }

  ScopedLanguage language{foundation::LanguageEnum::en};
  ScopedPreferenceStore store;
  engine::World world;
  engine::FixedStepDriver loop{world};
  game::GameController* controller = nullptr;
  engine::GameObject* main = nullptr;
  ui::SpeedDownList* speed = nullptr;
  ui::SeatsDownList* seats = nullptr;
  ui::FoodsDownList* foods = nullptr;
  ui::DrinksDownList* drinks = nullptr;
};

}  // namespace test
