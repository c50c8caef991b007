/*
 * Builds the unlock popup's widgets and runs its two offers. Build makes the tree once and stores
 * the references that the other methods work through. Init then sets the listeners, price and paid
 * button for one showing. SetCostUpdate hands the paid button over to Update, which compares the
 * balance with the cost until CloseCostUpdate.
 */
#include "ui/widgets/CommonPopup.h"

#include "game/art/ArtCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/GameController.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/MenuBackBtn.h"
#include "ui/widgets/TweenOnUIShow.h"
#include "ui/widgets/UIFadeIn.h"
#include "ui/widgets/UIStyle.h"
#include "ui/widgets/UITweener.h"

namespace ui {

using namespace engine;

void CommonPopup::Build(GameObject& root) {
  root.AddComponent<RectTransform>().SetStretch();
  UIStyle::Backdrop(root);
  GameObject& panel = UIStyle::Panel(root, "Panel", {0, 60}, {820, 620});
  panel.AddComponent<UITweener>(UITweener::Kind::Pop);
  UIStyle::Label(panel, "Title", foundation::LocalizedUtil::T("unlock"), 60, UIStyle::kInk, {0, 220}, {700, 90}).SetBold(true);
  GameObject& coin = UIStyle::Place(panel, "Coin", {0.5f, 0.5f}, {-200, 70}, {110, 110}).gameObject();
  coin.AddComponent<UIImage>("Money/Coin").SetRaycastTarget(false);
  auto& price = UIStyle::Label(panel, "Label", "$0", 72, UIStyle::kInk, {40, 70}, {460, 110});
  price.SetBold(true);
  price.SetBestFit(36);

  Button& paid = UIStyle::Button(panel, "Paid", foundation::LocalizedUtil::T("unlock"), {-180, -160}, {320, 130},
                                 UIStyle::kOrange);
  auto& base = paid.gameObject().AddComponent<BaseButton>();
  // Both states share one sprite, so the inactive look comes from the caption colour alone.
  base.activeSprite = base.inactiveSprite = "UI/Button";
  base.buttonImage = paid.gameObject().GetComponent<UIImage>();
  // Relies on UIStyle::Button naming its caption "Label"; the result of Find is used unchecked.
  base.buttonText = paid.gameObject().Find("Label")->GetComponent<UIText>();

  Button& free = UIStyle::Button(panel, "Free", foundation::LocalizedUtil::T("free"), {180, -160}, {320, 130}, UIStyle::kGreen);
  GameObject& icon = UIStyle::Place(free.gameObject(), "VideoIcon", {0, 1}, {20, -14}, {70, 70}).gameObject();
  icon.AddComponent<UIImage>("UI/Star").SetRaycastTarget(false);

  Button& close = UIStyle::Button(panel, "Close", "", {0, 0}, {96, 96}, Color::White());
  auto& closeRect = *close.gameObject().GetComponent<RectTransform>();
  // Both anchors sit on the panel's top right corner, so the offset below moves the button 24
  // units in from each edge.
  closeRect.SetAnchorMin({1, 1});
  closeRect.SetAnchorMax({1, 1});
  closeRect.SetAnchoredPosition({-24, -24});
  close.gameObject().GetComponent<UIImage>()->SetSprite(game::ArtCatalog::Get("UI/Close"));
  close.gameObject().GetComponent<UIImage>()->SetSlice(0, 0);
  close.gameObject().AddComponent<MenuBackBtn>();

  root.AddComponent<UIFadeIn>().onlyOnResume = true;
  root.AddComponent<TweenOnUIShow>();
  auto& popup = root.AddComponent<CommonPopup>();
  popup.button = &base;
  popup.freeButton = &free;
  popup.freeIcon = &icon;
  popup.label = &price;
}


// Looks the controller up by name once and keeps it. With no controller the balance counts as 0,
// so any cost above 0 disables the paid button.
double CommonPopup::Balance() {
  if (!gameController)
    if (GameObject* o = world().Find("GameController")) gameController = o->GetComponent<game::GameController>();
  game::GameController* controller = gameController.get();
  return controller ? controller->MoneyServices().Value() : 0;
}

// A cost check already running is not stopped here: the next Update overrides the interactable
// value given.
void CommonPopup::Init(std::function<void()> onClick, const std::string& labelText, bool interactable,
                       std::function<void()> freeOnClick) {
  if (BaseButton* b = button.get()) {
    if (Button* paid = b->button()) _paid = paid->OnClick().Subscribe(std::move(onClick));
    b->SetInteractable(interactable);
  }
  // An empty function stands in when no free action is given, so a click never calls an unset one.
  if (Button* f = freeButton.get()) _free = f->OnClick().Subscribe(freeOnClick ? std::move(freeOnClick) : [] {});
  if (UIText* l = label.get()) l->SetText("$" + labelText);
}

// Takes effect at the next Update; until then the paid button keeps its present state.
void CommonPopup::SetCostUpdate(double costValue) {
  _openCost = true;
  _costValue = costValue;
}

// Enables the paid button whatever Init was told, so call Init afterwards if it should be
// disabled.
void CommonPopup::CloseCostUpdate() {
  _openCost = false;
  if (BaseButton* b = button.get()) b->SetInteractable(true);
}

void CommonPopup::Open() { gameObject().SetActive(true); }
void CommonPopup::Close() { gameObject().SetActive(false); }

void CommonPopup::Update() {
  if (!_openCost) return;
  // The cost itself is enough: at a cost of 500, a balance of 499 disables the button and 500
  // enables it. Calling this each frame is cheap, as BaseButton ignores an unchanged state.
  if (BaseButton* b = button.get()) b->SetInteractable(Balance() >= _costValue);
}

}  // namespace ui
