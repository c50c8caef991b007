/*
 * Polls the restaurants every frame and rewrites the label on its own object when their sum
 * changes.
 */
#include "ui/main/IncomeLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIText.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/data/money/CurrencyTool.h"

namespace ui {

double IncomeLabel::TotalRate(const game::GameController& controller) {
  double total = 0;
  for (const auto& restaurant : controller.restaurants)
    if (restaurant && !restaurant->IsLock()) total += restaurant->SecondRate();
  return total;
}

void IncomeLabel::Awake() { _label = gameObject().GetComponent<engine::UIText>(); }

void IncomeLabel::Update() {
  if (!_label || !gameController) return;
  const double rate = TotalRate(*gameController);
  // The sum is never rounded before this test, so any difference rebuilds the text. Starting
  // _shown at -1 lets a first total of 0 through.
  if (rate == _shown) return;
  _shown = rate;
  _label->SetText("+" + game::CurrencyTool::CurrencyFormat(rate, "F1", true) + "/s");
}

}  // namespace ui
