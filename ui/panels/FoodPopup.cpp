/*
 * Builds a dialog of horizontally scrolling chef pages and keeps one page index that the arrows,
 * dots, snapper and key focus share. Build wires the widgets; Show then gives the panel its
 * restaurant before the dialog is displayed, and Bind fills the rows. Arrow presses and focus
 * moves go through GoTo, while the snapper reports to PageChanged, which stores the index and
 * redraws arrows and dots. A page asked for before the view can scroll is snapped to later, in
 * Update.
 */
#include "ui/panels/FoodPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PageSnapper.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIModule.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "ui/ModMenu.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/GameSounds.h"
#include "ui/panels/FoodPage.h"
#include "ui/panels/PanelLook.h"
#include "ui/panels/PanelTemplates.h"
#include "ui/panels/Shop.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

using namespace engine;

namespace {

constexpr float kPagesY = -50;

// A page arrow at the left or right edge of the panel, level with the pages' middle.
Button& Arrow(GameObject& panel, std::string name, bool left) {
  // Distance from the panel's centre to the arrow's centre: 1040 / 2 - 6 - 56 / 2 = 486, so the
  // arrows sit at -486 and 486.
  const float x = FoodPopup::kPanelSize.x / 2 - FoodPopup::kArrowInset - FoodPopup::kArrowSize.x / 2;
  Button& arrow =
      UIStyle::Button(panel, std::move(name), "", {left ? -x : x, kPagesY}, FoodPopup::kArrowSize, UIStyle::kOrange);
  const float side = FoodPopup::kArrowSize.x - 14;
  GameObject& icon = UIStyle::Place(arrow.gameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, {side, side}).gameObject();
  icon.AddComponent<UIImage>("UI/Arrow").SetRaycastTarget(false);
  if (left) icon.transform().SetLocalRotation(180);
  return arrow;
}

}  // namespace

void FoodPopup::Build(GameObject& root) {
  GameObject& panel = PanelLook::Dialog(root, "dishes", kPanelSize);
  auto& self = root.AddComponent<FoodPopup>();

  GameObject& view = UIStyle::Place(panel, "Pages", {0.5f, 0.5f}, {0, kPagesY}, {FoodPage::kWidth, FoodPage::kHeight}).gameObject();
  view.AddComponent<UIImage>().SetColor({1, 1, 1, 0.01f});
  view.AddComponent<Mask>();
  auto& scroll = view.AddComponent<ScrollRect>();
  scroll.SetAxis(ScrollRect::Axis::Horizontal);
  scroll.SetElastic(true);
  GameObject& content = view.AddChild("Content");
  scroll.SetContent(&content.AddComponent<RectTransform>());
  auto& list = view.AddComponent<RecyclingList>();
  FoodPopup* popup = &self;
  list.Setup(
      scroll, FoodPage::kWidth, 0, [](GameObject& row) { FoodPage::Build(row); },
      [popup](GameObject& row, int index) { popup->Bind(row, index); });
  self.foodScroll = &list;
  auto& snap = view.AddComponent<PageSnapper>();
  snap.Setup(scroll);
  self.snapper = &snap;
  self.scroll = &scroll;
  self._pageChanged = snap.OnPageChanged().Subscribe([popup](int index) { popup->PageChanged(index); });

  Button& left = Arrow(panel, "Left", true);
  Button& right = Arrow(panel, "Right", false);
  // From page 0 this asks for -1, which GoTo refuses, so the listeners need no range check.
  left.OnClick().AddListener([popup] { popup->GoTo(popup->_currentIndex - 1); });
  right.OnClick().AddListener([popup] { popup->GoTo(popup->_currentIndex + 1); });
  self.leftArrow = &left;
  self.rightArrow = &right;

  // Three 28-unit dots and two 22-unit gaps make 128; the counts are written out, so a change of
  // kPageCount must change this width too.
  GameObject& dots = UIStyle::Place(panel, "Dots", {0.5f, 0.5f}, {0, -585}, {3 * 28 + 2 * 22, 28}).gameObject();
  auto& row = dots.AddComponent<LayoutGroup>(LayoutGroup::Kind::Horizontal);
  row.SetSpacing(22);
  for (int i = 0; i < kPageCount; ++i)
    UIStyle::Place(dots, "Dot" + std::to_string(i), {0, 1}, {}, {28, 28}).gameObject().AddComponent<UIImage>("Shape/Circle");
  self.dots = &dots;
  // No restaurant is known yet, so a Bind caused by this returns without filling its page; Init
  // refreshes the list later.
  list.SetCount(kPageCount);
  self.CheckArrow();
}

FoodPopup* FoodPopup::Show(World& world, game::Restaurant& restaurant) {
  auto* popup = PanelTemplates::Prepare<FoodPopup>(world, kPath);
  if (!popup) return nullptr;
  popup->Init(restaurant);
  PanelTemplates::Show(world, kPath);
  return popup;
}

FoodPopup* FoodPopup::ShowChef(World& world, game::Restaurant& restaurant, int index) {
  FoodPopup* popup = Show(world, restaurant);
  // Jumps without a glide; if the view has no size yet, GoTo leaves the snap to Update.
  if (popup) popup->GoTo(index, false);
  return popup;
}

void FoodPopup::Init(game::Restaurant& restaurant) {
  _restaurant = &restaurant;
  _gameController = Shop::Controller(world());
  if (RecyclingList* list = foodScroll.get()) list->Refresh();
  CheckArrow();
}

void FoodPopup::Bind(GameObject& row, int index) {
  auto* page = row.GetComponent<FoodPage>();
  game::Restaurant* restaurant = _restaurant.get();
  if (!_gameController) _gameController = Shop::Controller(world());
  game::GameController* controller = _gameController.get();
  if (!page || !restaurant || !controller) return;
  page->Init(*controller);
  page->UpdateView(restaurant->ID, index);
}

bool FoodPopup::GoTo(int index, bool animate) {
  if (index < 0 || index >= kPageCount) return false;
  // Set afresh by every accepted request, so one that can scroll at once also clears an older
  // pending one. PageChanged stores the index either way, and Update snaps to whatever index is
  // current by then.
  _snapPending = !LaidOut();
  if (PageSnapper* s = snapper.get(); s && !_snapPending) s->SnapTo(index, animate);
  PageChanged(index);
  return true;
}

void FoodPopup::PageChanged(int index) {
  // Compared before the index is stored, so a page reported twice, by GoTo and by the snapper,
  // clicks once.
  if (index != _currentIndex) AudioManager::PlayEffect(GameSounds::kButtonDown);
  _currentIndex = index;
  CheckArrow();
}

// At index 0 the left arrow is hidden, at 2 the right one, and at 1 both show. The dots are looked
// up by the names Build gave them, so the two must match.
void FoodPopup::CheckArrow() {
  if (Button* b = leftArrow.get()) b->gameObject().SetActive(_currentIndex != 0);
  if (Button* b = rightArrow.get()) b->gameObject().SetActive(_currentIndex != kPageCount - 1);
  if (GameObject* d = dots.get())
    for (int i = 0; i < kPageCount; ++i)
      if (GameObject* dot = d->Find("Dot" + std::to_string(i)))
        dot->GetComponent<UIImage>()->SetColor(i == _currentIndex ? UIStyle::kOrange : Color{0.82f, 0.74f, 0.64f, 1});
}

FoodPage* FoodPopup::CurrentPage() const {
  RecyclingList* list = foodScroll.get();
  GameObject* row = list ? list->RowAt(_currentIndex) : nullptr;
  return row ? row->GetComponent<FoodPage>() : nullptr;
}

// Accepts a viewport up to one unit narrower than a page. The positive maximum position shows that
// the content is wider than the view; without that there is nowhere to scroll.
bool FoodPopup::LaidOut() const {
  ScrollRect* view = scroll.get();
  RectTransform* port = view ? view->viewport() : nullptr;
  return port && port->rect().width >= FoodPage::kWidth - 1 && view->maxPosition() > 0;
}

void FoodPopup::Update() {
  if (_snapPending)
    if (LaidOut()) {
      _snapPending = false;
      if (PageSnapper* s = snapper.get()) s->SnapTo(_currentIndex, false);
    }
  // A focus moved by the keys onto another chef's page brings that page into view.
  Selectable* focused = UIEventSystem::Of(world()).focus().focused();
  if (!focused || !focused->gameObject().IsChildOf(gameObject())) return;
  // Climbs from the focused widget towards this panel and stops at the first page on the way; a
  // focus on an arrow meets no page and changes nothing.
  for (const GameObject* o = &focused->gameObject(); o && o != &gameObject(); o = o->parent())
    if (const auto* page = o->GetComponent<FoodPage>()) {
      if (page->Index() != _currentIndex && page->Index() >= 0) GoTo(page->Index());
      return;
    }
}

}  // namespace ui
