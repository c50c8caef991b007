/*
 * Shows the waiting offline income and offers two ways to take it. Build makes the dialog's tree,
 * Awake wires its buttons by name, and Show binds an Offline before Open reads the amount from it.
 * The popup keeps no amount of its own: CloseClick and OnDoubleClick leave the payment to Offline.
 */
#include "ui/offline/OfflinePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/data/money/CurrencyTool.h"
#include "ui/ModMenu.h"
#include "ui/audio/GameSounds.h"
#include "ui/audio/SoundOnShow.h"
#include "ui/controller/Dialogs.h"
#include "ui/offline/Offline.h"
#include "ui/rewards/RewardLook.h"
#include "ui/widgets/TweenOnUIShow.h"
#include "ui/widgets/UIStyle.h"
#include "ui/widgets/UITweener.h"

namespace ui {

using engine::GameObject;
using foundation::LocalizedUtil;

void OfflinePopup::Build(GameObject& root) {
  RewardLook look = RewardLook::Dialog(root, LocalizedUtil::T("offline_revenue"), "UI/Moon");
  root.AddComponent<SoundOnShow>(std::string(GameSounds::kReward));
  // Awake finds this button and Triple by path, so a name changed only here would leave the button
  // without its handler.
  engine::Button& collect =
      UIStyle::Button(*look.panel, "Collect", LocalizedUtil::T("collect"), {-190, -200}, {330, 130}, UIStyle::kOrange);
  engine::Button& triple =
      UIStyle::Button(*look.panel, "Triple", LocalizedUtil::T("double_"), {190, -200}, {330, 130}, UIStyle::kGreen);
  RewardLook::VideoMark(triple.gameObject());
  auto& popup = root.AddComponent<OfflinePopup>();
  popup.moneyLabel = look.amount;
  (void)collect;
}

OfflinePopup* OfflinePopup::Show(engine::World& world, Offline& offline) {
  GameObject* dialog = Dialogs::Open(world, kPath);
  auto* popup = dialog ? dialog->GetComponent<OfflinePopup>() : nullptr;
  if (!popup) return nullptr;
  popup->offline = &offline;
  popup->Open();
  return popup;
}

void OfflinePopup::Awake() {
  if (GameObject* b = gameObject().Find("Panel/Collect"))
    _collect = b->GetComponent<engine::Button>()->OnClick().Subscribe([this] { CloseClick(); });
  if (GameObject* b = gameObject().Find("Panel/Triple"))
    _triple = b->GetComponent<engine::Button>()->OnClick().Subscribe([this] { OnDoubleClick(); });
}

void OfflinePopup::OnEnable() {
  _back = engine::InputSystem::Of(world()).OnBack().Subscribe([this] {
    // The subscription is to the world's input, so this check leaves the key alone while another
    // dialog lies over the popup.
    if (ModMenu::Of(world()).Top() == &gameObject()) CloseClick();
  });
}

// An empty subscription replaces the old one, so a hidden popup no longer hears Back.
void OfflinePopup::OnDisable() { _back = {}; }

void OfflinePopup::Open() {
  if (moneyLabel && offline)
    moneyLabel->SetText(game::CurrencyTool::CurrencyFormat(offline->OfflineIncome(), "F1", true));
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

void OfflinePopup::CloseClick() {
  if (offline) offline->TryCollect();
  Close();
}

void OfflinePopup::OnDoubleClick() {
  if (!offline) return;
  engine::Ref<OfflinePopup> self = this;
  // The video can outlast the popup, hence the checked reference instead of a bare this.
  offline->TryDoubleCollect([self] {
    if (self) self->Close();
  });
}

// Pays nothing itself; CloseClick and OnDoubleClick reach it after the collection.
void OfflinePopup::Close() { Dialogs::Close(gameObject()); }

}  // namespace ui
