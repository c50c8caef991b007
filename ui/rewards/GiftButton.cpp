/*
 * Turns a click into a rewarded video, and the video's callback into money, a popup and a timed
 * hiding of the button. Control runs from OnClick through that callback to Reward.
 */
#include "ui/rewards/GiftButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/rx/Streams.h"
#include "engine/ui/Button.h"
#include "game/GameController.h"
#include "game/data/ads/RewardedVideo.h"
#include "game/data/money/CurrencyTool.h"
#include "ui/controller/UIController.h"
#include "ui/rewards/GetMoneyPopup.h"
#include "ui/rewards/RewardRate.h"

namespace ui {

void GiftButton::Start() {
  if (engine::Button* b = button ? button->GetComponent<engine::Button>() : nullptr)
    _click = b->OnClick().Subscribe([this] { OnClick(); });
}

void GiftButton::OnClick() {
  if (!video) return;
  // The callback may come after this component is gone, so it holds a checked reference rather
  // than this.
  engine::Ref<GiftButton> self = this;
  video->Play("礼物", [self] {
    if (self) self->Reward();
  }, stats);
}

void GiftButton::Reward() {
  if (!gameController) return;
  // At an income of 2 per second this pays 2 * 1800 = 3600.
  const double income = RewardRate::Of(*gameController) * kIncomeSeconds;
  // Paid before the popup opens, so the money does not depend on the popup or its button.
  gameController->MoneyServices().AddMoney(income);
  const std::string amount = game::CurrencyTool::CurrencyFormat(income, "F1", true);
  if (GetMoneyPopup* popup = GetMoneyPopup::Show(world())) {
    popup->SetLabel(amount);
    engine::Ref<GetMoneyPopup> ref = popup;
    engine::Ref<UIController> ui = uiController;
    popup->SetOnClick([ref, ui, amount] {
      if (ref) ref->Close();
      if (ui) {
        ui->ShowMoney();
        ui->ShowLabelUp("+" + amount);
      }
    });
  }
  if (button) button->SetActive(false);
  _showAgain = engine::Streams::Timer(kHideSeconds).Subscribe(*this, [this](std::uint64_t) {
    if (button) button->SetActive(true);
  });
}

}  // namespace ui
