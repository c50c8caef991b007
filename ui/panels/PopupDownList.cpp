/*
 * Runs the part that panel-opening lists share, leaving levels, purchases and the panel itself to
 * subclasses. BuildLook adds the open button and links the panel to its list; Init then sets the
 * restaurant. The red point follows the balance watch, while the label is polled in Update.
 */
#include "ui/panels/PopupDownList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "ui/panels/DownListInactiveClose.h"
#include "ui/panels/Shop.h"
#include "ui/panels/UpgradeDownList.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

using namespace engine;

void PopupDownList::BuildLook(UpgradeDownList& downList, const char* buttonKey, PopupDownList& panel) {
  auto& idle = downList.gameObject().AddComponent<DownListInactiveClose>();
  const Vec2 size = downList.bodySize;
  engine::Button& open =
      UIStyle::Button(*downList.body, "Open", foundation::LocalizedUtil::T(buttonKey), {0, 0}, size, UIStyle::kBlue);
  PopupDownList* self = &panel;
  DownListInactiveClose* keep = &idle;
  // The inactivity closer is told of the press before the panel opens. Both pointers are plain, so
  // the two components must live as long as the button.
  open.OnClick().AddListener([self, keep] {
    keep->SetActive();
    self->OnUnlockClick();
  });
  panel.downList = &downList;
}

void PopupDownList::Awake() { Watch(); }

void PopupDownList::Watch() {
  if (game::GameController* controller = Shop::Controller(world()))
    _balance.Watch(*controller, [this] { UpdateRedPoint(); });
}

void PopupDownList::Init(game::Restaurant& r) {
  restaurant = &r;
  // The controller may not have existed when Awake ran; in that case the watch is started here.
  if (!_balance.watching()) Watch();
  UpdateRedPoint();
  ShowLevel();
}

void PopupDownList::UpdateRedPoint() {
  UpgradeDownList* list = downList.get();
  game::Restaurant* r = restaurant.get();
  if (!list || !list->redPoint) return;
  // The lock is tested before CanBuyAny, so subclasses are not asked about a missing or locked
  // restaurant.
  list->redPoint->SetActive(r && !r->IsLock() && CanBuyAny());
}

void PopupDownList::OnUnlockClick() {
  if (game::Restaurant* r = restaurant.get(); r && !r->IsLock()) OpenPanel(*r);
}

void PopupDownList::ShowLevel() {
  UpgradeDownList* list = downList.get();
  if (!restaurant || !list || !list->levelLabel) return;
  const int level = restaurant->IsLock() ? kLockedLevel : CalcLevel();
  // The shown level starts at -1 and a locked restaurant gives -2, so the first real value, even
  // 0, differs and is drawn.
  if (level == _shownLevel) return;  // nothing to redraw (and nothing allocated)
  _shownLevel = level;
  list->levelLabel->SetText(level == kLockedLevel ? std::string(UpgradeDownList::kNone) : LevelText(level));
}

void PopupDownList::Update() {
  game::Restaurant* r = restaurant.get();
  if (!r) return;
  if (UpgradeDownList* list = downList.get()) list->SetIntractable(!r->IsLock());
  _sinceLabel += world().time().deltaTime();
  if (_sinceLabel < kLabelSeconds) return;
  _sinceLabel = 0;
  ShowLevel();
}

}  // namespace ui
