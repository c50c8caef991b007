#include "ui/tv/TVRemote.h"

#include <exception>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIModule.h"
#include "ui/ModMenu.h"
#include "ui/camera/CameraMove.h"
#include "ui/main/MainScreen.h"
#include "ui/panels/UpgradeDownList.h"
#include "ui/tv/WorldTargets.h"
#include "ui/widgets/MenuBackBtn.h"
#include "ui/widgets/ScreenKeyboard.h"

namespace ui {

TVRemote& TVRemote::Build(MainScreen& screen, std::function<void()> quit) {
  auto& remote = screen.gameObject().AddComponent<TVRemote>();
  remote._screen = &screen;
  remote._quit = std::move(quit);
  remote._targets = &WorldTargets::Build(screen);
  for (const char* row : {"Safe/Top", "Safe/Upgrades"})
    if (engine::GameObject* o = screen.gameObject().Find(row)) remote._topRows.emplace_back(o);
  // The offers beside the main screen share its focus layer, so the arrows reach both.
  if (engine::GameObject* rewards = screen.world().Find("Rewards"))
    if (auto* canvas = rewards->GetComponent<engine::UICanvas>()) canvas->SetFocusGroup(MainScreen::kSortingOrder);
  return remote;
}

void TVRemote::OnEnable() {
  engine::FocusNavigator& focus = engine::UIEventSystem::Of(world()).focus();
  focus.SetKeyFilter([this](engine::Key key) { return Filter(key); });
  focus.SetFrameStyle(kFrameOutset, kFrameBorder);
  focus.SetDisabledFocusable(true);
  focus.SetStepGroups([this](const engine::Selectable& s) { return StepGroup(s); });
  // A dialog opens on its first control rather than on its close control.
  focus.SetStartSkip([](const engine::Selectable& s) { return s.gameObject().GetComponent<MenuBackBtn>() != nullptr; });
}

void TVRemote::OnDisable() {
  engine::FocusNavigator& focus = engine::UIEventSystem::Of(world()).focus();
  focus.SetKeyFilter(nullptr);
  focus.SetFrameStyle(engine::FocusNavigator::kFrameOutset, engine::FocusNavigator::kFrameBorder);
  focus.SetDisabledFocusable(false);
  focus.SetStepGroups(nullptr);
  focus.SetStartSkip(nullptr);
}

// The order left and right walk: the top bar and the upgrade handles, the restaurant's
// stations, its tip piles, then the rest of the screen (the restaurant list, the offers and
// the video button, last, so left from the settings reaches it at once).
int TVRemote::StepGroup(const engine::Selectable& s) const {
  const engine::GameObject& o = s.gameObject();
  if (_targets && o.IsChildOf(_targets->gameObject())) return _targets->IsTip(o) ? 2 : 1;
  for (const engine::Ref<engine::GameObject>& top : _topRows)
    if (top && o.IsChildOf(*top)) return 0;
  return 3;
}

void TVRemote::LateUpdate() { engine::UIEventSystem::Of(world()).focus().Keep(); }

UpgradeDownList* TVRemote::OpenList() const {
  if (!_screen) return nullptr;
  for (UpgradeDownList* list : _screen->gameObject().GetComponentsInChildren<UpgradeDownList>())
    if (list->IsOpen()) return list;
  return nullptr;
}

bool TVRemote::MainScreenOnTop() const {
  if (!_screen || OpenList()) return false;
  const auto* canvas = _screen->gameObject().GetComponent<engine::UICanvas>();
  return canvas && engine::UIEventSystem::Of(world()).focus().TopRank() == canvas->focusRank();
}

bool TVRemote::Filter(engine::Key key) {
  switch (key) {
    case engine::Key::Back: return Back();
    case engine::Key::Enter: return OpenKeyboard();
    case engine::Key::Up:
    case engine::Key::Down:
      if (!MainScreenOnTop() || !_screen->cameraMove()) return false;
      _screen->cameraMove()->OnKey(key);
      return true;
    case engine::Key::Left:
    case engine::Key::Right:
      if (!MainScreenOnTop()) return false;
      engine::UIEventSystem::Of(world()).focus().Step(key == engine::Key::Right ? 1 : -1);
      return true;
    default: return false;
  }
}

// A remote has no keys to type with: Enter on a text field opens the on-screen keyboard.
bool TVRemote::OpenKeyboard() {
  engine::FocusNavigator& focus = engine::UIEventSystem::Of(world()).focus();
  auto* field = dynamic_cast<engine::InputField*>(focus.focused());
  const engine::UICanvas* canvas = field ? engine::UICanvas::Of(field->gameObject()) : nullptr;
  if (!field || !field->IsInteractable() || !canvas || canvas->focusRank() != focus.TopRank()) return false;
  ScreenKeyboard::Open(world(), *field);
  return true;
}

// Taken before the key notices, so it sees the dialogs as they were when Back was pressed.
bool TVRemote::Back() {
  if (ModMenu::Of(world()).Top()) return false;  // the dialog's own back control closes it
  if (UpgradeDownList* list = OpenList()) {
    list->Close();
    // The focus goes back to the handle the list hangs from.
    engine::Button* handle = list->handle ? list->handle.get() : list->gameObject().GetComponentInParent<engine::Button>();
    if (handle) engine::UIEventSystem::Of(world()).focus().Focus(handle, true);
    return true;
  }
  if (MainScreenOnTop()) {
    engine::Log::Info("Back on the main screen: asking the host to quit");
    try {
      if (_quit) _quit();
    } catch (const std::exception& e) {
      engine::Log::Error("the host could not be asked to quit: ", e.what());
    }
  }
  return true;
}

}  // namespace ui
