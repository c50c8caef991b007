/*
 * Builds the shared parts of a reward popup and hands back the two pieces a caller still has to
 * work with. Dialog stacks backdrop, panel, glow, picture and amount box in that order, because
 * later siblings are drawn over earlier ones. The returned pointers belong to the root's tree and
 * are good only while that tree lives.
 */
#include "ui/rewards/RewardLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "ui/widgets/TweenOnUIShow.h"
#include "ui/widgets/UIFadeIn.h"
#include "ui/widgets/UIStyle.h"
#include "ui/widgets/UITweener.h"

namespace ui {

using engine::GameObject;
using engine::UIImage;

namespace {
constexpr engine::Color kGlow{1, 0.85f, 0.35f, 0.85f};
// The low alpha leaves just a faint brown tint on the panel under the coin and the amount.
constexpr engine::Color kWell{0.35f, 0.23f, 0.13f, 0.14f};
}  // namespace

RewardLook RewardLook::Dialog(GameObject& root, std::string title, std::string_view picture) {
  root.AddComponent<engine::RectTransform>().SetStretch();
  UIStyle::Backdrop(root);
  GameObject& panel = UIStyle::Panel(root, "Panel", {0, 40}, {860, 720});
  panel.AddComponent<UITweener>(UITweener::Kind::Pop);
  UIStyle::Label(panel, "Title", std::move(title), 64, UIStyle::kInk, {0, 280}, {760, 96}).SetBold(true);

  // Made before the picture so that it lies behind it; 300 against 190 leaves a rim of 55 on each
  // side.
  GameObject& glow = UIStyle::Place(panel, "Glow", {0.5f, 0.5f}, {0, 110}, {300, 300}).gameObject();
  auto& shine = glow.AddComponent<UIImage>("Fx/Glow");
  shine.SetColor(kGlow);
  shine.SetRaycastTarget(false);
  GameObject& icon = UIStyle::Place(panel, "Picture", {0.5f, 0.5f}, {0, 110}, {190, 190}).gameObject();
  icon.AddComponent<UIImage>(picture).SetRaycastTarget(false);

  // Reaches from 10 down to -110, just under the picture's lower edge at 15; the panel ends at
  // -360, which leaves 250 for the caller's buttons.
  GameObject& well = UIStyle::Place(panel, "AmountBox", {0.5f, 0.5f}, {0, -50}, {620, 120}).gameObject();
  UIStyle::Sliced(well, "UI/Panel", kWell, 40).SetRaycastTarget(false);
  GameObject& coin = UIStyle::Place(well, "Coin", {0, 0.5f}, {70, 0}, {92, 92}).gameObject();
  coin.AddComponent<UIImage>("Money/Coin").SetRaycastTarget(false);
  // The "0" stands until the caller sets the real amount, whose length varies, hence the best fit.
  // The left edge is 120 into the box, clear of the coin, which ends at 116.
  auto& amount = UIStyle::Label(well, "Amount", "0", 76, UIStyle::kInk, {40, 0}, {460, 110});
  amount.SetBold(true);
  amount.SetBestFit(40);

  root.AddComponent<UIFadeIn>().onlyOnResume = true;
  root.AddComponent<TweenOnUIShow>();
  return {&panel, &amount};
}

void RewardLook::VideoMark(GameObject& button) {
  // On the corner, half outside, so that it stays off the button's caption.
  GameObject& icon = UIStyle::Place(button, "VideoIcon", {0, 1}, {14, -2}, {72, 72}).gameObject();
  // No raycast target, so a press on the mark still reaches the button under it.
  icon.AddComponent<UIImage>("UI/Video").SetRaycastTarget(false);
}

}  // namespace ui
