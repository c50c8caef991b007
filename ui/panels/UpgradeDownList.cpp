/*
 * Builds a sliding list in two shapes and moves it between OpenX and CloseX with a tween. Build
 * makes a strip that moves along x and carries its own handle; Hang makes one that moves along y
 * inside a masked drop under an existing handle. Both leave the references and the closed position
 * that the other methods rely on. Open and Close change _isOpen first, then notify listeners and
 * call MoveTo, which reads the flag to decide whether a hung body is hidden at the end.
 */
#include "ui/panels/UpgradeDownList.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LocalizedUtil.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/GameSounds.h"
#include "ui/panels/PanelLook.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

using namespace engine;

UpgradeDownList& UpgradeDownList::Build(GameObject& list, std::string_view titleKey) {
  auto* rect = list.GetComponent<RectTransform>();
  if (!rect) rect = &list.AddComponent<RectTransform>();
  rect->SetAnchorMin({0, 0.5f});
  rect->SetAnchorMax({0, 0.5f});
  rect->SetPivot({0, 0.5f});
  rect->SetSizeDelta({kWidth, kHeight});
  UIStyle::Sliced(list, "UI/Panel", UIStyle::kCream, 36).SetRaycastTarget(true);  // the strip takes its own presses

  // The right inset keeps the body clear of the handle: 640 - 20 - 180 leaves it 440 wide.
  GameObject& body = UIStyle::Stretch(list, "Body", {20, 10}, {-kHandleWidth - 10, -10}).gameObject();

  Button& tab = UIStyle::Button(list, "Handle", "", {0, 0}, {kHandleWidth, kHeight - 12}, UIStyle::kOrange);
  auto* tabRect = tab.gameObject().GetComponent<RectTransform>();
  tabRect->SetAnchorMin({1, 0.5f});
  tabRect->SetAnchorMax({1, 0.5f});
  tabRect->SetAnchoredPosition({-kHandleWidth / 2 - 4, 0});
  UIText& title = *tab.gameObject().Find("Label")->GetComponent<UIText>();
  title.SetText(foundation::LocalizedUtil::T(std::string(titleKey)));
  title.SetFontSize(32);
  title.SetBestFit(18);
  tab.gameObject().Find("Label")->GetComponent<RectTransform>()->SetOffsets({10, 66}, {-10, -8});
  UIText& level = PanelLook::FitLabel(tab.gameObject(), "Level", "", 44, Color::White(), {0, -22}, {kHandleWidth - 20, 60});
  level.SetBold(true);
  level.SetOutlineColor({0, 0, 0, 0.35f});
  GameObject& dot = UIStyle::Place(tab.gameObject(), "RedPoint", {1, 1}, {-14, -14}, {38, 38}).gameObject();
  dot.AddComponent<UIImage>("Shape/Circle").SetColor(UIStyle::kRed);
  dot.GetComponent<UIImage>()->SetRaycastTarget(false);
  dot.SetActive(false);

  auto& self = list.AddComponent<UpgradeDownList>();
  self.handle = &tab;
  self.levelLabel = &level;
  self.redPoint = &dot;
  self.body = &body;
  self._rect = rect;
  // CloseX is -(640 - 170) = -470, so with the pivot on the left edge only the last 170 units, the
  // handle's width, stay inside the parent.
  rect->SetAnchoredPosition({self.CloseX, rect->anchoredPosition().y});
  UpgradeDownList* me = &self;
  self._tap = tab.OnClick().Subscribe([me] { me->OnPointerClick(); });
  return self;
}

UpgradeDownList& UpgradeDownList::Hang(GameObject& handle) {
  GameObject* drop = handle.Find("Drop");
  if (!drop) drop = &UIStyle::Place(handle, "Drop", {0.5f, 0}, {0, -8}, {0, 0}).gameObject();
  constexpr Vec2 kDrop{250, 170};
  auto* dropRect = drop->GetComponent<RectTransform>();
  dropRect->SetPivot({0.5f, 1});
  dropRect->SetSizeDelta(kDrop);
  drop->AddComponent<UIImage>().SetColor({1, 1, 1, 0.01f});
  drop->GetComponent<UIImage>()->SetRaycastTarget(false);
  drop->AddComponent<Mask>();

  GameObject& list = drop->AddChild("List");
  auto& rect = list.AddComponent<RectTransform>();
  rect.SetStretch();
  UIStyle::Sliced(list, "UI/Panel", UIStyle::kCream, 30).SetRaycastTarget(true);
  GameObject& body = UIStyle::Stretch(list, "Body", {10, 12}, {-10, -18}).gameObject();

  UIText& level = PanelLook::FitLabel(handle, "Level", "", 34, Color::White(), {0, 0}, {110, 44});
  auto* levelRect = level.gameObject().GetComponent<RectTransform>();
  levelRect->SetAnchorMin({1, 0});
  levelRect->SetAnchorMax({1, 0});
  levelRect->SetAnchoredPosition({-62, 26});
  level.SetBold(true);
  level.SetOutlineColor({0, 0, 0, 0.35f});
  GameObject& dot = UIStyle::Place(handle, "RedPoint", {1, 1}, {-12, -12}, {38, 38}).gameObject();
  dot.AddComponent<UIImage>("Shape/Circle").SetColor(UIStyle::kRed);
  dot.GetComponent<UIImage>()->SetRaycastTarget(false);
  dot.SetActive(false);

  auto& self = list.AddComponent<UpgradeDownList>();
  self.vertical = true;
  self.OpenX = 0;
  self.CloseX = kDrop.y + 10;  // above the drop, clipped behind the handle
  // 250 - 20 by 170 - 40 gives 230 x 130, in place of the strip's 420 x 114.
  self.bodySize = {kDrop.x - 20, kDrop.y - 40};
  self.levelLabel = &level;
  self.redPoint = &dot;
  self.body = &body;
  self._rect = &rect;
  self._raise = handle.parent();
  rect.SetAnchoredPosition({0, self.CloseX});
  body.SetActive(false);  // nothing to press (or focus) while closed
  return self;
}

// Uses the axis and CloseX as they stand when it runs; a list that gets other values later has to
// be placed again, as Hang does.
void UpgradeDownList::Awake() {
  if (!_rect) _rect = gameObject().GetComponent<RectTransform>();
  if (RectTransform* r = _rect.get()) r->SetAnchoredPosition(At(CloseX));
}

Vec2 UpgradeDownList::At(float along) const {
  const RectTransform* r = _rect.get();
  const Vec2 now = r ? r->anchoredPosition() : Vec2{};
  // Only the coordinate on the sliding axis is replaced: along = 180 on a hung list at x = 0 gives
  // {0, 180}.
  return vertical ? Vec2{now.x, along} : Vec2{along, now.y};
}

void UpgradeDownList::Open() {
  if (_isOpen) return;
  _isOpen = true;
  // A hung body is inactive while closed, so it is switched on before the event and the slide;
  // listeners find it active.
  if (GameObject* b = body.get(); b && vertical) b->SetActive(true);
  // With four siblings the row goes to index 3, the last; Close leaves it there.
  if (GameObject* row = _raise.get(); row && row->parent()) row->SetSiblingIndex(static_cast<int>(row->parent()->childCount()) - 1);
  _onOpen.Invoke();
  AudioManager::PlayEffect(GameSounds::kButtonDown);
  MoveTo(OpenX);
}

void UpgradeDownList::Close() {
  if (!_isOpen) return;
  // Cleared before MoveTo, which hides a hung body only when the list is no longer open.
  _isOpen = false;
  _onClose.Invoke();
  MoveTo(CloseX);
}

// While the list is not interactable a tap does nothing, even on an open one; Open and Close
// called directly do not check this.
void UpgradeDownList::OnPointerClick() {
  if (!_isIntractable) return;
  if (_isOpen)
    Close();
  else
    Open();
}

void UpgradeDownList::SetIntractable(bool value) {
  if (value == _isIntractable) return;
  _isIntractable = value;
  if (auto* image = gameObject().GetComponentInChildren<UIImage>())
    image->SetColor(value ? UIStyle::kCream : Color{UIStyle::kCream.r * 0.7f, UIStyle::kCream.g * 0.7f, UIStyle::kCream.b * 0.7f, 1});
}

void UpgradeDownList::MoveTo(float x) {
  RectTransform* r = _rect.get();
  if (!r) return;
  // The running slide is stopped first and the new one starts from where the strip is now, so a
  // tap halfway through turns it back without a jump.
  _move.Kill();
  Ref<RectTransform> rect = r;
  const bool alongY = vertical;
  const float from = alongY ? r->anchoredPosition().y : r->anchoredPosition().x;
  // Each step writes only the sliding axis and keeps the other coordinate as it finds it; the Ref
  // covers a rect that has gone meanwhile.
  _move = Tweens::Value(*this, from, x, kSeconds, [rect, alongY](float v) {
            if (RectTransform* rt = rect.get()) {
              const Vec2 p = rt->anchoredPosition();
              rt->SetAnchoredPosition(alongY ? Vec2{p.x, v} : Vec2{v, p.y});
            }
          }).SetEase(Ease::OutQuad);
  // The body stays visible until the slide up is over. A strip that moves along x keeps its body
  // active.
  if (vertical && !_isOpen) {
    Ref<GameObject> hidden = body;
    _move.OnComplete([hidden] {
      if (GameObject* o = hidden.get()) o->SetActive(false);
    });
  }
}

}  // namespace ui
