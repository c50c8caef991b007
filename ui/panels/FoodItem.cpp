/*
 * Builds one product row and offers setters that change what it shows; the row decides nothing and
 * buys nothing itself. Two switches work independently: SetChefLock swaps the whole content for
 * the cover, and SetButtonState picks what fills the action area inside the content. The owner
 * supplies texts, prices and button availability, and attaches the click handlers.
 */
#include "ui/panels/FoodItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LocalizedUtil.h"
#include "ui/panels/PanelLook.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

using namespace engine;

namespace {

// The lock badge, both buy buttons and the full badge share this one place and size, so they
// overlap unless SetButtonState leaves a single one active.
constexpr Vec2 kAction{300, 0};
constexpr Vec2 kActionSize{260, 112};

UIText& LeftLabel(GameObject& parent, std::string name, float size, Color color, Vec2 at, Vec2 box) {
  UIText& label = PanelLook::FitLabel(parent, std::move(name), "", size, color, at, box);
  label.SetAlignment(TextAlignment::Left);
  return label;
}

}  // namespace

FoodItem& FoodItem::Build(GameObject& row) {
  UIStyle::Sliced(row, "UI/Panel", PanelLook::kRow, 30).SetRaycastTarget(false);
  auto& item = row.AddComponent<FoodItem>();

  GameObject& content = UIStyle::Stretch(row, "Content").gameObject();
  item.unlockChefBlock = &content;
  UIStyle::Sliced(UIStyle::Place(content, "IconBack", {0.5f, 0.5f}, {-370, 0}, {140, 140}).gameObject(), "Shape/Circle",
                  Color::White(), 0)
      .SetRaycastTarget(false);
  item.icon = &PanelLook::Picture(content, "Icon", {-370, 0}, {120, 120});
  // The boxes are placed by their centres: -85 less half of 390 and -185 less half of 190 both
  // give -280, so name and level start at the same left edge.
  item.nameText = &LeftLabel(content, "Name", 40, UIStyle::kInk, {-85, 34}, {390, 56});
  item.nameText->SetBold(true);
  item.levelText = &LeftLabel(content, "Level", 36, UIStyle::kOrange, {-185, -34}, {190, 48});
  item.levelText->SetBold(true);
  item.priceText = &LeftLabel(content, "Price", 36, UIStyle::kGreen, {15, -34}, {200, 48});
  item.priceText->SetBold(true);

  GameObject& waiting = PanelLook::Badge(content, "LastLock", "", kAction, kActionSize, {0.72f, 0.66f, 0.6f, 1});
  PanelLook::Picture(waiting, "Lock", {0, 4}, {64, 64}, "UI/Lock");
  item.lastLockBlock = &waiting;
  BaseButton& unlock = PanelLook::BuyButton(content, "Unlock", kAction, kActionSize, UIStyle::kGreen);
  item.unlockButton = &unlock;
  item.costText1 = unlock.buttonText.get();
  BaseButton& upgrade = PanelLook::BuyButton(content, "Upgrade", kAction, kActionSize, UIStyle::kOrange);
  item.upgradeButton = &upgrade;
  item.costText2 = upgrade.buttonText.get();
  item.fullBlock = &PanelLook::Badge(content, "Full", foundation::LocalizedUtil::T("full"), kAction, kActionSize, UIStyle::kBlue);

  // The cover is a sibling of the content and not its child; otherwise hiding the content would
  // hide the cover too.
  GameObject& cover = UIStyle::Stretch(row, "ChefLock").gameObject();
  UIStyle::Sliced(cover, "UI/Panel", PanelLook::kCover, 30).SetRaycastTarget(false);
  PanelLook::Picture(cover, "Lock", {-370, 0}, {90, 90}, "UI/Lock");
  item.lockText = &PanelLook::FitLabel(cover, "Text", "", 38, Color::White(), {60, 0}, {700, 130}, true);
  item.lockChefBlock = &cover;

  // The blocks were all created above without being hidden, so these two calls bring the objects
  // into line with the default field values.
  item.SetChefLock(false);
  item.SetButtonState(ButtonState::Lock);
  return item;
}

void FoodItem::SetChefLock(bool isLock) {
  _chefLock = isLock;
  if (GameObject* o = lockChefBlock.get()) o->SetActive(isLock);
  if (GameObject* o = unlockChefBlock.get()) o->SetActive(!isLock);
}

// Each block is compared with the same state, so at most one is active. The choice is kept while
// the chef lock hides the content and shows again when the lock is lifted.
void FoodItem::SetButtonState(ButtonState state) {
  _state = state;
  if (GameObject* o = lastLockBlock.get()) o->SetActive(state == ButtonState::LastFoodLock);
  if (BaseButton* b = unlockButton.get()) b->gameObject().SetActive(state == ButtonState::Lock);
  if (BaseButton* b = upgradeButton.get()) b->gameObject().SetActive(state == ButtonState::Upgrade);
  if (GameObject* o = fullBlock.get()) o->SetActive(state == ButtonState::Full);
}

void FoodItem::SetIconAndName(const Sprite& sprite, const std::string& name) {
  if (UIImage* i = icon.get()) i->SetSprite(sprite);
  if (UIText* t = nameText.get()) t->SetText(name);
}

void FoodItem::SetLevelAndPrice(const std::string& level, const std::string& price) {
  if (UIText* t = levelText.get()) t->SetText(level);
  if (UIText* t = priceText.get()) t->SetText(price);
}

void FoodItem::SetLockText(const std::string& text) {
  if (UIText* t = lockText.get()) t->SetText(text);
}

void FoodItem::SetCost(const std::string& cost) {
  // The price goes to both buttons, whichever is visible, so the order of SetCost and
  // SetButtonState does not matter.
  if (UIText* t = costText1.get()) t->SetText(cost);
  if (UIText* t = costText2.get()) t->SetText(cost);
}

void FoodItem::SetIntercable(bool value) {
  // Availability is separate from visibility: a button that cannot be afforded stays on screen,
  // only not interactable.
  if (BaseButton* b = unlockButton.get()) b->SetInteractable(value);
  if (BaseButton* b = upgradeButton.get()) b->SetInteractable(value);
}

}  // namespace ui
