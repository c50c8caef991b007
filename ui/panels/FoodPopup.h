// The food panel ("UI/FoodPopup"): the pages of the restaurant's three chefs side by side
// in a recycling scroll view that snaps to whole pages, with arrows to page and dots that
// show the page in view. The page in view is kept across openings.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/math/Vec2.h"

namespace engine {
class Button;
class GameObject;
class PageSnapper;
class RecyclingList;
class ScrollRect;
class World;
}  // namespace engine

namespace game {
class GameController;
class Restaurant;
}  // namespace game

namespace ui {

class FoodPage;

class FoodPopup : public engine::Component {
 public:
  static constexpr const char* kPath = "UI/FoodPopup";
  static constexpr int kPageCount = 3;
  static constexpr float kPageSeconds = 0.3f;
  // The page arrows are slim tabs in the panel's margin beside the pages, clear of the
  // rows' cards and inside the panel's edge.
  static constexpr engine::Vec2 kPanelSize{1040, 1300};
  static constexpr engine::Vec2 kArrowSize{56, 150};
  static constexpr float kArrowInset = 6;  // from the panel's edge

  engine::Ref<engine::RecyclingList> foodScroll;
  engine::Ref<engine::PageSnapper> snapper;
  engine::Ref<engine::ScrollRect> scroll;
  engine::Ref<engine::Button> leftArrow, rightArrow;
  engine::Ref<engine::GameObject> dots;

  static void Build(engine::GameObject& root);
  // Opens the panel over the top dialog for the restaurant, on the page it showed last.
  static FoodPopup* Show(engine::World& world, game::Restaurant& restaurant);
  // The same, on the page of chef index (a dish of that chef was tapped).
  static FoodPopup* ShowChef(engine::World& world, game::Restaurant& restaurant, int index);

  // Rebinds the pages to the restaurant.
  void Init(game::Restaurant& restaurant);
  // Glides to a page; false when there is none that way.
  bool GoTo(int index, bool animate = true);
  void CheckArrow();
  int currentIndex() const { return _currentIndex; }
  // The page showing the chef in view, or null.
  FoodPage* CurrentPage() const;
  game::Restaurant* restaurant() const { return _restaurant.get(); }

 protected:
  void Update() override;

 private:
  void Bind(engine::GameObject& row, int index);
  void PageChanged(int index);
  // Whether the view has its size (so it can scroll to a page).
  bool LaidOut() const;

  engine::Ref<game::Restaurant> _restaurant;
  engine::Ref<game::GameController> _gameController;
  engine::Subscription _pageChanged;
  int _currentIndex = 0;
  // A page asked for before the view was first laid out (it cannot scroll yet).
  bool _snapPending = false;
};

}  // namespace ui
