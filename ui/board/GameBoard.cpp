/*
 * Runs one round of the plate game from the board's activation to its score. Enabling hides the
 * listed widgets and resets the plates, then a task counts down, reveals, shuffles and finally
 * unlocks the buttons. Plates raise OpenCount and Reward themselves, and Update polls OpenCount to
 * end the round. Disabling cancels the tasks and puts the widgets back.
 */
#include "ui/board/GameBoard.h"

#include <string>

#include "engine/async/Delay.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetGroup.h"
#include "engine/ui/UIText.h"
#include "foundation/values/ESBool.h"
#include "ui/board/PlateItem.h"

namespace ui {

GameBoard::GameBoard() = default;
// Defined here because the header only forward-declares ESBool, and unique_ptr needs the full type
// to delete it.
GameBoard::~GameBoard() = default;

void GameBoard::Awake() {
  _ins = this;
  _isFirstGame = std::make_unique<foundation::ESBool>(kFirstGameKey, true, true);
  if (finger) finger->SetActive(false);
}

void GameBoard::OnDestroy() {
  // A board that has since taken over _ins keeps it.
  if (_ins == this) _ins = nullptr;
}

bool GameBoard::isFirstGame() const { return _isFirstGame && _isFirstGame->Value(); }

void GameBoard::StartGame(std::function<void(int)> action) {
  onDone = std::move(action);
  if (gameObject().activeSelf()) gameObject().SetActive(false);  // a game already shown starts again
  gameObject().SetActive(true);
}

void GameBoard::CloseGame() {
  if (OpenCount < 2) return;
  gameObject().SetActive(false);
}

void GameBoard::OnEnable() {
  HideOthers();
  Begin();
}

void GameBoard::OnDisable() {
  StopSequences();
  ShowOthers();
}

void GameBoard::HideOthers() {
  // A second pass would otherwise save alpha 0 as the state to restore.
  ShowOthers();  // never hidden twice over
  for (const auto& ref : hideWhilePlaying)
    if (engine::WidgetGroup* group = ref.get()) {
      _hidden.push_back({ref, group->alpha(), group->interactable(), group->blocksRaycasts()});
      group->SetAlpha(0);
      group->SetInteractable(false);
      group->SetBlocksRaycasts(false);
    }
}

void GameBoard::ShowOthers() {
  for (const Hidden& hidden : _hidden)
    if (engine::WidgetGroup* group = hidden.group.get()) {
      group->SetAlpha(hidden.alpha);
      group->SetInteractable(hidden.interactable);
      group->SetBlocksRaycasts(hidden.blocksRaycasts);
    }
  _hidden.clear();
}

void GameBoard::Begin() {
  // RandomList and the shuffle index into the list unchecked, so a short list stops here.
  if (static_cast<int>(PlateItems.size()) < kPlates) {
    engine::Log::Error("the plate game needs ", kPlates, " plates, not ", PlateItems.size());
    return;
  }
  _countDown = engine::StartTask(*this, CountDown());
  OpenCount = 0;
  Reward = 0;
  isInvoking = false;
  // Must run before the food is shown below, because Reset hides it on every plate.
  for (const auto& plate : PlateItems)
    if (plate) plate->Reset();
  _game = engine::StartTask(*this, Init());
  const auto [a, b] = RandomList();
  if (PlateItems[a] && PlateItems[a]->Food) PlateItems[a]->Food->SetActive(true);
  _firstPlate = PlateItems[a];
  if (PlateItems[b] && PlateItems[b]->Food) PlateItems[b]->Food->SetActive(true);
}

std::pair<int, int> GameBoard::RandomList() const {
  const int a = engine::Random::Range(0, kPlates);
  // An offset of 1 to 5 can't wrap back to a: a = 4 and b = 3 give (4 + 3) % 6 = 1.
  const int b = engine::Random::Range(1, kPlates);
  return {a, (a + b) % kPlates};
}

engine::Task GameBoard::CountDown() {
  if (TimerBg) TimerBg->SetActive(true);
  // Timer = 3 shows 3, 2, 1; zero or less skips the loop.
  for (int n = Timer; n >= 1; --n) {
    if (CountDownText) CountDownText->SetText(std::to_string(n));
    co_await engine::Delay(1);
  }
  if (TimerBg) TimerBg->SetActive(false);
}

engine::Task GameBoard::Init() {
  co_await CountDown();
  co_await engine::Delay(1);
  for (const auto& plate : PlateItems) {
    if (plate) plate->Init();
    co_await engine::Delay(1);
  }
  // Only the first five plates take part; the sixth never moves.
  const int swaps = engine::Random::Range(5, 8);
  for (int s = 0; s < swaps; ++s) {
    const int i = engine::Random::Range(0, 5), j = engine::Random::Range(0, 5);
    if (i != j && PlateItems[i] && PlateItems[j]) {
      engine::Transform& a = PlateItems[i]->transform();
      engine::Transform& b = PlateItems[j]->transform();
      // Both positions are read before either tween starts. Only the transforms trade places: the
      // list order and _firstPlate still name the same plates.
      const engine::Vec3 at = a.localPosition(), bt = b.localPosition();
      engine::Tweens::LocalMoveTo(a, bt, Duration);
      engine::Tweens::LocalMoveTo(b, at, Duration);
    }
    // Lets a move run its length before the next swap reads positions; a draw with i equal to j
    // waits too.
    co_await engine::Delay(Duration);
  }
  // Reset disabled the buttons, so no plate can be pressed open during the reveal or shuffle.
  for (const auto& plate : PlateItems)
    if (plate && plate->Button) plate->Button->SetInteractable(true);
  if (isFirstGame() && finger && _firstPlate) {
    finger->transform().SetPosition(_firstPlate->transform().position());
    finger->SetActive(true);
    _isFirstGame->Value(false);
  }
}

void GameBoard::Update() {
  if (OpenCount >= 2 && !isInvoking) {
    for (const auto& plate : PlateItems)
      if (plate && plate->Button) plate->Button->SetInteractable(false);
    // Set before the callback and cleared by Begin, so a round reports its score once.
    isInvoking = true;
    StopSequences();
    if (onDone) onDone(Reward);
  }
  if (OpenCount > 0 && finger && finger->activeSelf()) finger->SetActive(false);
}

void GameBoard::StopSequences() {
  _countDown.Cancel();
  _game.Cancel();
}

}  // namespace ui
