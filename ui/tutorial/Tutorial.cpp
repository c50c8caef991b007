/*
 * Runs the tutorial as a two-phase loop over the list of steps handed to Build. BeginStep sets the
 * text, runs the step's preparation and enters Settling; Update counts the wait down, puts the
 * hole and finger on the target and enters Waiting; Tap moves the index on, runs the step's action
 * and calls BeginStep again. Once the index reaches the end of the list, Finish hides the widgets
 * and stores the flag. Build has to fill in the controller, steps and widget references before
 * Start reads them.
 */
#include "ui/tutorial/Tutorial.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/GameController.h"
#include "ui/tutorial/DarkHole.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

using engine::GameObject;
using engine::Vec2;

namespace {

constexpr float kBobSeconds = 0.8f;  // the hand's nod towards the control
// How far the hand swings to either side of its rest position, on both axes, in canvas units.
constexpr float kBob = 14;

}  // namespace

Tutorial& Tutorial::Build(engine::World& world, game::GameController& controller, std::vector<TutorialStep> steps) {
  GameObject& root = world.CreateObject(std::string(kName));
  root.AddComponent<engine::UICanvas>().SetSortingOrder(kSortingOrder);
  auto& tutorial = root.AddComponent<Tutorial>();
  tutorial._controller = &controller;
  tutorial._steps = std::move(steps);

  GameObject& mask = UIStyle::Stretch(root, "Mask").gameObject();
  tutorial._mask = &mask;
  tutorial._hole = &DarkHole::Build(mask);

  // The finger is the hole's own size, so a tap anywhere on the highlighted control is its.
  GameObject& finger = UIStyle::Place(root, "Finger", {0.5f, 0.5f}, {}, {kSmallestHole, kSmallestHole}).gameObject();
  // Almost transparent, so the highlighted control stays visible through the button lying over it.
  finger.AddComponent<engine::UIImage>("Shape/White").SetColor({1, 1, 1, 0.01f});
  tutorial._finger = &finger.AddComponent<engine::Button>();
  // The rest position {64, -78} is repeated in Update, which swings the hand around it; change
  // both together.
  GameObject& hand = UIStyle::Place(finger, "Hand", {0.5f, 0.5f}, {64, -78}, {132, 132}).gameObject();
  hand.AddComponent<engine::UIImage>("UI/Finger").SetRaycastTarget(false);
  tutorial._fingerClick = tutorial._finger->OnClick().Subscribe([&tutorial] { tutorial.Tap(); });

  GameObject& board = UIStyle::Panel(root, "Board", {0, 0}, {900, 230});
  // Both anchors sit at the bottom middle, so the 330 below is counted up from the canvas's bottom
  // edge whatever its height.
  board.GetComponent<engine::RectTransform>()->SetAnchorMin({0.5f, 0});
  board.GetComponent<engine::RectTransform>()->SetAnchorMax({0.5f, 0});
  board.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 330});
  tutorial._board = &board;
  engine::UIText& text = UIStyle::Label(board, "Text", "", 44, UIStyle::kInk, {0, 0}, {820, 190});
  text.SetBestFit(26);
  text.SetRaycastTarget(false);
  tutorial._text = &text;
  // Hidden until Start has read the finished flag.
  tutorial.ShowAll(false);
  return tutorial;
}

void Tutorial::Start() {
  game::GameController* controller = _controller.get();
  // Returning here leaves _running false, which turns Update and Tap into no-ops.
  if (!controller || controller->IsFinishTutorial().Value()) {
    ShowAll(false);
    return;
  }
  _running = true;
  _step = 0;
  ShowAll(true);
  BeginStep();
}

// Switches the children and leaves the root, which carries this component, active.
void Tutorial::ShowAll(bool shown) {
  for (GameObject* o : {_mask.get(), _board.get()})
    if (o) o->SetActive(shown);
  if (engine::Button* finger = _finger.get()) finger->gameObject().SetActive(shown);
}

void Tutorial::BeginStep() {
  // An empty list also ends up here, straight from Start, and counts as finished.
  if (_step >= _steps.size()) {
    Finish();
    return;
  }
  const TutorialStep& step = _steps[_step];
  if (engine::UIText* text = _text.get()) text->SetText(foundation::LocalizedUtil::T(step.key));
  // While the step's control settles (a list sliding out) nothing is highlighted.
  if (GameObject* mask = _mask.get()) mask->SetActive(false);
  if (engine::Button* finger = _finger.get()) finger->gameObject().SetActive(false);
  // A preparation that throws does not end the step: it settles as usual, and the target lookup
  // then decides whether it can be shown.
  if (step.prepare) {
    try {
      step.prepare();
    } catch (const std::exception& error) {
      engine::Log::Warning("tutorial ", step.key, ": its preparation failed (", error.what(), ")");
    }
  }
  _phase = Phase::Settling;
  _settle = step.settleSeconds;
  // Forgetting the old rectangle makes the step's first placement set the hole and finger even if
  // its control stands where the last one did.
  _placed.reset();
}

// Returns false when the step has no target now. Update passes the step over if that happens at
// the end of settling; while waiting it ignores the result, and the hole and finger stay where
// they were.
bool Tutorial::PlaceOnTarget() {
  const TutorialStep& step = _steps[_step];
  const std::optional<engine::Rect> target = step.target ? step.target() : std::nullopt;
  if (!target) return false;
  if (_placed && *_placed == *target) return true;  // still where the hole and finger are
  _placed = target;
  // The margin is added on both sides, then each dimension is raised to the minimum: a 300 x 100
  // control gets 344 x 200, since 100 + 44 falls short of 200.
  const Vec2 size{std::max(target->width + 2 * kHoleMargin, kSmallestHole),
                  std::max(target->height + 2 * kHoleMargin, kSmallestHole)};
  const engine::Rect hole = engine::Rect::FromCenter(target->center(), size);
  if (DarkHole* dark = _hole.get()) dark->Set(hole);
  if (engine::Button* finger = _finger.get()) {
    auto* rect = finger->gameObject().GetComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(hole.center());
    rect->SetSizeDelta(size);
  }
  return true;
}

void Tutorial::Update() {
  if (!_running) return;
  const float dt = world().time().deltaTime();
  if (_phase == Phase::Settling) {
    _settle -= dt;
    // With settleSeconds at 0 the step is still placed here, on an Update after BeginStep, not
    // within it.
    if (_settle > 0) return;
    if (!PlaceOnTarget()) {
      engine::Log::Warning("tutorial ", _steps[_step].key, ": its control was not found; the step is passed over");
      ++_step;
      BeginStep();
      return;
    }
    _phase = Phase::Waiting;
    _fingerTime = 0;
    if (GameObject* mask = _mask.get()) mask->SetActive(true);
    if (engine::Button* finger = _finger.get()) {
      finger->gameObject().SetActive(true);
      engine::UIEventSystem::Of(world()).focus().Focus(finger, true);
    }
    return;
  }
  // The control may still move (the camera, a panel's layout): the hole follows it.
  PlaceOnTarget();
  _fingerTime += dt;
  if (engine::Button* finger = _finger.get())
    if (GameObject* hand = finger->gameObject().Find("Hand")) {
      // One full sine per kBobSeconds: at 0.2 s the nod is 14 and the hand is at {50, -64}, at 0.6
      // s it is -14 and the hand is at {78, -92}.
      const float nod = kBob * std::sin(_fingerTime * 6.2831853f / kBobSeconds);
      hand->GetComponent<engine::RectTransform>()->SetAnchoredPosition({64 - nod, -78 + nod});
    }
}

// The control's action runs whatever it does; a refusal (money short, say) is only logged
// and the tutorial goes on, so the player is never held in it.
void Tutorial::Tap() {
  // A tap outside Waiting is dropped, so an action cannot run before its control has been found.
  if (!_running || _phase != Phase::Waiting) return;
  const TutorialStep& step = _steps[_step];
  // Moved on before the action, so a throwing action still completes its step; the reference above
  // keeps naming the tapped one.
  ++_step;
  if (step.act) {
    try {
      step.act();
    } catch (const std::exception& error) {
      engine::Log::Warning("tutorial ", step.key, ": the control's action failed (", error.what(), ")");
    }
  }
  BeginStep();
}

void Tutorial::Finish() {
  ShowAll(false);
  _running = false;
  if (game::GameController* controller = _controller.get()) controller->IsFinishTutorial().Value(true);
  engine::Log::Info("the tutorial is finished");
}

}  // namespace ui
