/*
 * Runs the bonus as one countdown in _timer, where a value of zero or more means running and a
 * negative one means none. The click asks for the video, the video's callback turns doubling on
 * and sets the timer, and Update counts down and turns doubling off. ShowLabel compares whole
 * seconds with what it last showed, so calling it from several places costs little.
 */
#include "ui/main/DoubleIncome.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/GameController.h"
#include "game/data/ads/RewardedVideo.h"
#include "game/data/stats/StatReporter.h"

namespace ui {

namespace {
constexpr std::string_view kVideoType = "双倍收益";
}

void DoubleIncome::Start() {
  if (auto* button = gameObject().GetComponent<engine::Button>())
    _click = button->OnClick().Subscribe([this] { BeginDoubleIncome(); });
  ShowLabel();
}

void DoubleIncome::Update() {
  if (_timer >= 0) {
    _timer -= world().time().deltaTime();
    // Sent once per countdown: the timer is now negative, so later frames skip this block.
    if (_timer < 0 && gameController) gameController->SetDoubleIncomeActive(false);
  }
  ShowLabel();
}

void DoubleIncome::ShowLabel() {
  // The cast drops the fraction, so 179.9 shows as 02:59. It would also turn -0.5 into 0, hence
  // the explicit -1 for no bonus.
  const int seconds = _timer >= 0 ? static_cast<int>(_timer) : -1;
  if (seconds == _shownSeconds || !label) return;  // the text changes once a second at most
  // While the bonus runs the button shows its disabled look: a press would do nothing.
  if ((seconds < 0) != (_shownSeconds < 0) || _shownSeconds == -2)
    if (auto* button = gameObject().GetComponent<engine::Button>()) button->SetInteractable(seconds < 0);
  _shownSeconds = seconds;
  if (seconds < 0) {
    label->SetText(foundation::LocalizedUtil::T("double_income"));
    return;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  label->SetText(text);
}

void DoubleIncome::BeginDoubleIncome() {
  if (_timer >= 0 || !video) return;
  engine::Ref<DoubleIncome> self = this;
  video->Play(std::string(kVideoType), [self] {
    if (!self) return;
    if (self->gameController) self->gameController->SetDoubleIncomeActive(true);
    // Set, not added to: the bonus runs 180 seconds from the moment this callback runs.
    self->_timer = kBonusSeconds;
    self->ShowLabel();
  }, stats);
}

}  // namespace ui
