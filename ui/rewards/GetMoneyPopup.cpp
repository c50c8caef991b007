/*
 * Builds the reward dialog and gives callers a small handle to it. Build lays out the panel and
 * stores its amount label and button in the component; Show later opens the dialog by path and
 * returns that component, on which the caller sets the text and the click listener. Closing goes
 * through Dialogs.
 */
#include "ui/rewards/GetMoneyPopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LocalizedUtil.h"
#include "ui/audio/GameSounds.h"
#include "ui/audio/SoundOnShow.h"
#include "ui/controller/Dialogs.h"
#include "ui/rewards/RewardLook.h"
#include "ui/widgets/BackKeyButton.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

void GetMoneyPopup::Build(engine::GameObject& root) {
  RewardLook look = RewardLook::Dialog(root, foundation::LocalizedUtil::T("free_cash"), "UI/Gift");
  root.AddComponent<SoundOnShow>(std::string(GameSounds::kReward));
  engine::Button& ok =
      UIStyle::Button(*look.panel, "Button", foundation::LocalizedUtil::T("collect"), {0, -200}, {400, 130}, UIStyle::kOrange);
  ok.gameObject().AddComponent<BackKeyButton>();  // Back collects, as the one way out
  auto& popup = root.AddComponent<GetMoneyPopup>();
  popup.label = look.amount;
  popup.button = &ok;
}

GetMoneyPopup* GetMoneyPopup::Show(engine::World& world) {
  engine::GameObject* dialog = Dialogs::Open(world, kPath);
  // The result is also null when the opened dialog has no GetMoneyPopup, so callers must check it.
  return dialog ? dialog->GetComponent<GetMoneyPopup>() : nullptr;
}

void GetMoneyPopup::Open() {
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

void GetMoneyPopup::Close() { Dialogs::Close(gameObject()); }

void GetMoneyPopup::SetLabel(std::string text) {
  if (label) label->SetText(std::move(text));
}

// The subscription is kept in _click; without a button, onClick is dropped.
void GetMoneyPopup::SetOnClick(std::function<void()> onClick) {
  if (button) _click = button->OnClick().Subscribe(std::move(onClick));
}

}  // namespace ui
