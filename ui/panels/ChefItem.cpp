/*
 * Builds one attribute row and redraws it from a level. Build lays out the name, the progress bar
 * and three blocks that share one place; Show then derives the progress, the state, the price and
 * the enabled buttons from its arguments. SetState makes one block visible and hides the other
 * two. The row buys nothing itself: its owner adds listeners to the two buttons.
 */
#include "ui/panels/ChefItem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LocalizedUtil.h"
#include "ui/panels/PanelLook.h"
#include "ui/panels/Shop.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

using namespace engine;

namespace {
constexpr Vec2 kAction{300, 0};
constexpr Vec2 kActionSize{260, 112};
}  // namespace

ChefItem& ChefItem::Build(GameObject& row, const std::string& name) {
  UIStyle::Sliced(row, "UI/Panel", PanelLook::kRow, 30).SetRaycastTarget(false);
  auto& item = row.AddComponent<ChefItem>();
  UIText& title = PanelLook::FitLabel(row, "Name", name, 42, UIStyle::kInk, {-150, 42}, {560, 60});
  title.SetBold(true);
  title.SetAlignment(TextAlignment::Left);
  item.nameText = &title;

  GameObject& bar = UIStyle::Place(row, "Progress", {0.5f, 0.5f}, {-200, -36}, {460, 40}).gameObject();
  UIStyle::Sliced(bar, "UI/Bar", {0.78f, 0.7f, 0.62f, 1}, 20).SetRaycastTarget(false);
  auto& slider = bar.AddComponent<Slider>();
  slider.SetInteractable(false);  // it shows progress; the buttons buy it
  SelectableLooks looks;
  // As the slider is kept disabled, this is the look that counts.
  looks.disabled = Color::White();
  slider.SetLooks(looks);
  GameObject& fill = UIStyle::Stretch(bar, "Fill").gameObject();
  UIStyle::Sliced(fill, "UI/Bar", UIStyle::kGreen, 20).SetRaycastTarget(false);
  slider.SetFill(fill.GetComponent<RectTransform>());
  item.slider = &slider;
  UIText& percent = PanelLook::FitLabel(row, "Percent", "0%", 36, UIStyle::kInk, {85, -36}, {110, 48});
  percent.SetBold(true);
  item.progressLabel = &percent;

  GameObject& lock = UIStyle::Stretch(row, "LockBlock").gameObject();
  BaseButton& unlock = PanelLook::BuyButton(lock, "Unlock", kAction, kActionSize, UIStyle::kGreen);
  item.lockBlock = &lock;
  item.unlockButton = &unlock;
  item.lockText = unlock.buttonText.get();
  GameObject& raise = UIStyle::Stretch(row, "UpgradeBlock").gameObject();
  BaseButton& upgrade = PanelLook::BuyButton(raise, "Upgrade", kAction, kActionSize, UIStyle::kOrange);
  item.upgradeBlock = &raise;
  item.upgradeButton = &upgrade;
  item.upgradeText = upgrade.buttonText.get();
  item.fullBlock = &PanelLook::Badge(row, "Full", foundation::LocalizedUtil::T("full"), kAction, kActionSize, UIStyle::kBlue);
  // The three blocks are built one over another; _state already starts as Lock, but it takes this
  // call to hide the other two.
  item.SetState(ChefItemState::Lock);
  return item;
}

void ChefItem::SetState(ChefItemState state) {
  _state = state;
  if (GameObject* o = lockBlock.get()) o->SetActive(state == ChefItemState::Lock);
  if (GameObject* o = upgradeBlock.get()) o->SetActive(state == ChefItemState::Upgrade);
  if (GameObject* o = fullBlock.get()) o->SetActive(state == ChefItemState::Full);
}

void ChefItem::SetProgress(float value) {
  if (Slider* s = slider.get()) s->SetValue(value);
  // The small addition keeps rounding from losing a point: 28.9999 becomes 29.0009 and shows 29,
  // while 2 of 3, or 66.67, still shows 66.
  const int percent = static_cast<int>(std::trunc(value * 100 + 1e-3f));
  if (UIText* t = progressLabel.get()) t->SetText(foundation::LocalizedUtil::Format("{0}%", {std::to_string(percent)}));
}

void ChefItem::SetCost(const std::string& text) {
  // Both labels get the price, so the one on screen is right whichever block is active.
  if (UIText* t = lockText.get()) t->SetText(text);
  if (UIText* t = upgradeText.get()) t->SetText(text);
}

void ChefItem::SetIntercable(bool value) {
  if (BaseButton* b = upgradeButton.get()) b->SetInteractable(value);
  if (BaseButton* b = unlockButton.get()) b->SetInteractable(value);
}

// At 2 of 5 the bar stands at 0.4, the label says 40% and the upgrade block shows; at 0 of 5 it is
// the unlock block. A max of 0 skips the division, fills the bar and, as 0 < 0 fails, shows the
// full badge.
void ChefItem::Show(int level, int max, double nextCost, bool affordable) {
  SetProgress(max > 0 ? static_cast<float>(level) / static_cast<float>(max) : 1.0f);
  if (level < max) {
    SetState(level == 0 ? ChefItemState::Lock : ChefItemState::Upgrade);
    SetCost(Shop::Price(nextCost));
  } else {
    SetState(ChefItemState::Full);
  }
  SetIntercable(level < max && affordable);
}

}  // namespace ui
