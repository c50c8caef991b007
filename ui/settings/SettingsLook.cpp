/*
 * Builds shared widgets from UIStyle pieces and returns the part a caller goes on to configure:
 * the ribbon's label, the close button or the switch's GToggle. Decorative images give up their
 * raycasts, so presses reach the control underneath them.
 */
#include "ui/settings/SettingsLook.h"

#include "game/art/ArtCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "ui/settings/GToggle.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

using namespace engine;

namespace {

constexpr Vec2 kSwitchSize{190, 92};

// One complete look of a switch: the pill and its knob. Switch builds two of these on top of each
// other, differing in tint and knob side, for GToggle to choose between.
GameObject& SwitchLook(GameObject& parent, const char* name, Color tint, float knobX) {
  GameObject& look = UIStyle::Stretch(parent, name).gameObject();
  UIStyle::Sliced(look, "UI/Button", tint, 46).SetRaycastTarget(false);
  GameObject& knob = UIStyle::Place(look, "Knob", {0.5f, 0.5f}, {knobX, 3}, {74, 74}).gameObject();
  auto& image = knob.AddComponent<UIImage>("Shape/Circle");
  image.SetColor(Color::White());
  image.SetRaycastTarget(false);
  return look;
}

}  // namespace

UIText& SettingsLook::Ribbon(GameObject& panel, std::string name, std::string title, Vec2 at) {
  GameObject& ribbon = UIStyle::Place(panel, std::move(name), {0.5f, 0.5f}, at, {640, 136}).gameObject();
  UIStyle::Sliced(ribbon, "UI/Button", UIStyle::kOrange).SetRaycastTarget(false);
  // The insets leave the label 592 by 122 inside the 640 by 136 ribbon. Its text starts at size 62
  // and may shrink to 30 when a translation is long.
  auto& label = UIStyle::Stretch(ribbon, "Label", {24, 10}, {-24, -4}).gameObject().AddComponent<UIText>(std::move(title), 62);
  label.SetBold(true);
  label.SetBestFit(30);
  label.SetOutlineColor({0.45f, 0.2f, 0, 0.6f});
  return label;
}

Button& SettingsLook::CloseButton(GameObject& panel) {
  Button& close = UIStyle::Button(panel, "Close", "", {0, 0}, {104, 104}, Color::White());
  auto& rect = *close.gameObject().GetComponent<RectTransform>();
  // With both anchors in the top right corner, the offset of -30 counts from that corner and holds
  // for a panel of any size.
  rect.SetAnchorMin({1, 1});
  rect.SetAnchorMax({1, 1});
  rect.SetAnchoredPosition({-30, -30});
  auto* image = close.gameObject().GetComponent<UIImage>();
  image->SetSprite(game::ArtCatalog::Get("UI/Close"));
  image->SetSlice(0, 0);
  return close;
}

GToggle& SettingsLook::Switch(GameObject& parent, std::string name, Vec2 at) {
  GameObject& o = UIStyle::Place(parent, std::move(name), {0.5f, 0.5f}, at, kSwitchSize).gameObject();
  // An invisible face takes the presses and carries the focus looks.
  o.AddComponent<UIImage>().SetColor({1, 1, 1, 0.01f});
  auto& toggle = o.AddComponent<GToggle>();
  // The knob sits 46 from the centre with a radius of 37, so it reaches 83 of the pill's half
  // width of 95 and keeps 12 free at the end. Both looks are assigned before SetIsOn.
  toggle.OnImg = &SwitchLook(o, "On", UIStyle::kGreen, 46);
  toggle.OffImg = &SwitchLook(o, "Off", kOff, -46);
  toggle.SetIsOn(true);
  return toggle;
}

}  // namespace ui
