/*
 * Assembles dialogs, buttons, labels and badges from the shared interface style, adding the sizes,
 * shrinking text and state looks the panels have in common. HireButton starts from BuyButton and
 * moves its parts, finding them by the child names "Coin" and "Label", so those names must stay in
 * step. Most dimensions are derived from the size passed in, so a part scales with its box.
 */
#include "ui/panels/PanelLook.h"

#include "game/art/ArtCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LocalizedUtil.h"
#include "ui/audio/GameSounds.h"
#include "ui/audio/SoundOnShow.h"
#include "ui/panels/SoundOnHide.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/MenuBackBtn.h"
#include "ui/widgets/TweenOnUIShow.h"
#include "ui/widgets/UIFadeIn.h"
#include "ui/widgets/UIStyle.h"
#include "ui/widgets/UITweener.h"

namespace ui {

using namespace engine;

GameObject& PanelLook::Dialog(GameObject& root, std::string_view titleKey, Vec2 size) {
  root.AddComponent<RectTransform>().SetStretch();
  UIStyle::Backdrop(root);
  GameObject& panel = UIStyle::Panel(root, "Panel", {0, 0}, size);
  panel.AddComponent<UITweener>(UITweener::Kind::Pop);
  // For a panel of 1040 by 1300 the title is centred 580 above the middle in a box 780 wide, which
  // leaves 130 free on either side, enough to clear the close button.
  UIText& title = FitLabel(panel, "Title", foundation::LocalizedUtil::T(std::string(titleKey)), 58, UIStyle::kInk,
                           {0, size.y / 2 - 70}, {size.x - 260, 84});
  title.SetBold(true);

  engine::Button& close = UIStyle::Button(panel, "Close", "", {0, 0}, {96, 96}, Color::White());
  auto& closeRect = *close.gameObject().GetComponent<RectTransform>();
  // Both anchors go to the panel's top right corner, so the offset below is measured from that
  // corner whatever the panel's size.
  closeRect.SetAnchorMin({1, 1});
  closeRect.SetAnchorMax({1, 1});
  closeRect.SetAnchoredPosition({-24, -24});
  auto* closeImage = close.gameObject().GetComponent<UIImage>();
  closeImage->SetSprite(game::ArtCatalog::Get("UI/Close"));
  // The style's button face is replaced by a whole picture, so its slice borders are cleared too.
  closeImage->SetSlice(0, 0);
  close.gameObject().AddComponent<MenuBackBtn>().destroy = false;

  root.AddComponent<UIFadeIn>().onlyOnResume = true;
  root.AddComponent<TweenOnUIShow>();
  root.AddComponent<SoundOnShow>(std::string(GameSounds::kPopupOpen));
  root.AddComponent<SoundOnHide>(std::string(GameSounds::kPopupClose));
  return panel;
}

BaseButton& PanelLook::BuyButton(GameObject& parent, std::string name, Vec2 at, Vec2 size, Color tint) {
  engine::Button& button = UIStyle::Button(parent, std::move(name), "", at, size, tint);
  GameObject& self = button.gameObject();
  // On a button 100 high the coin is 62 wide and spans 18 to 80 from the left edge; the price then
  // starts at 62 + 24 = 86, so the two do not touch.
  const float coin = size.y * 0.62f;
  UIStyle::Place(self, "Coin", {0, 0.5f}, {18 + coin / 2, 2}, {coin, coin})
      .gameObject()
      .AddComponent<UIImage>("Money/Coin")
      .SetRaycastTarget(false);
  auto* label = self.Find("Label")->GetComponent<RectTransform>();
  label->SetOffsets({coin + 24, 8}, {-14, -4});
  GameObject& cover = UIStyle::Stretch(self, "Cover").gameObject();
  cover.SetSiblingIndex(0);  // over the face, under the coin and the price
  UIStyle::Sliced(cover, "UI/Button", kUnaffordable, UIStyle::kCorner).SetRaycastTarget(false);
  // Starts hidden, so a new button has the affordable look until its state is set.
  cover.SetActive(false);
  auto& base = self.AddComponent<BaseButton>();
  // Both states name the same sprite; the difference between them comes from the cover and the
  // price colour set below.
  base.activeSprite = base.inactiveSprite = "UI/Button";
  base.buttonImage = self.GetComponent<UIImage>();
  base.buttonText = self.Find("Label")->GetComponent<UIText>();
  base.inactiveCover = &cover;
  base.inactiveTextColor = kShortPrice;
  return base;
}

// On a button of 300 by 100 the split falls at 180: the caption fills 16 to 170, the coin 180 to
// 242, and the price starts at 248. The coin factor repeats the one in BuyButton, and the two must
// agree or the price would overlap the coin.
BaseButton& PanelLook::HireButton(GameObject& parent, std::string name, Vec2 at, Vec2 size) {
  BaseButton& base = BuyButton(parent, std::move(name), at, size, UIStyle::kGreen);
  GameObject& self = base.gameObject();
  // The word takes most of the width: a long one ("Freischalten") keeps its size, the price
  // beside the coin is a few figures.
  const float coin = size.y * 0.62f, split = size.x * 0.6f;
  // The word keeps a little clear of the coin: a long one shrinks rather than touch it.
  UIText& caption = UIStyle::Place(self, "Caption", {0, 0.5f}, {(16 + split - 10) / 2, 3}, {split - 26, size.y - 20})
                        .gameObject()
                        .AddComponent<UIText>(foundation::LocalizedUtil::T("unlock"), size.y * 0.4f);
  caption.SetBold(true);
  // The caption starts at 0.4 of the button's height and may shrink to 0.22, that is from 40 to 22
  // on a button 100 high.
  caption.SetBestFit(size.y * 0.22f);
  caption.SetOutlineColor({0, 0, 0, 0.35f});
  self.Find("Coin")->GetComponent<RectTransform>()->SetAnchoredPosition({split + coin / 2, 2});
  self.Find("Label")->GetComponent<RectTransform>()->SetOffsets({split + coin + 6, 8}, {-14, -4});
  return base;
}

UIText& PanelLook::FitLabel(GameObject& parent, std::string name, std::string text, float size, Color color, Vec2 at,
                            Vec2 box, bool wrap) {
  UIText& label = UIStyle::Label(parent, std::move(name), std::move(text), size, color, at, box);
  label.SetWrap(wrap);
  // The text may shrink to half its size, so a 58-point title goes no lower than 29.
  label.SetBestFit(size * 0.5f);
  return label;
}

UIImage& PanelLook::Picture(GameObject& parent, std::string name, Vec2 at, Vec2 size, std::string_view sprite) {
  auto& image = UIStyle::Place(parent, std::move(name), {0.5f, 0.5f}, at, size).gameObject().AddComponent<UIImage>(sprite);
  image.SetRaycastTarget(false);
  return image;
}

GameObject& PanelLook::Badge(GameObject& parent, std::string name, std::string caption, Vec2 at, Vec2 size, Color tint) {
  GameObject& badge = UIStyle::Place(parent, std::move(name), {0.5f, 0.5f}, at, size).gameObject();
  // Takes no presses, so a badge laid over a row does not block what lies beneath it.
  UIStyle::Sliced(badge, "UI/Button", tint).SetRaycastTarget(false);
  auto& text = UIStyle::Stretch(badge, "Label", {12, 6}, {-12, -4}).gameObject().AddComponent<UIText>(std::move(caption), size.y * 0.4f);
  text.SetBold(true);
  text.SetBestFit(size.y * 0.22f);
  text.SetOutlineColor({0, 0, 0, 0.3f});
  return badge;
}

}  // namespace ui
