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

void TVRemote::SetRemoteRules(engine::FocusNavigator& focus, bool on) {
  focus.SetFrameStyle(on ? kFrameOutset : engine::FocusNavigator::kFrameOutset,
                      on ? kFrameBorder : engine::FocusNavigator::kFrameBorder);
  focus.SetDisabledFocusable(on);
  // A dialog opens on its first control rather than on its close control.
  if (on)
    focus.SetStartSkip([](const engine::Selectable& s) { return s.gameObject().GetComponent<MenuBackBtn>() != nullptr; });
  else
    focus.SetStartSkip(nullptr);
}

void TVRemote::OnEnable() {
  engine::FocusNavigator& focus = engine::UIEventSystem::Of(world()).focus();
  focus.SetKeyFilter([this](engine::Key key) { return Filter(key); });
  focus.SetStepGroups([this](const engine::Selectable& s) { return StepGroup(s); });
  SetRemoteRules(focus, true);
}

void TVRemote::OnDisable() {
  engine::FocusNavigator& focus = engine::UIEventSystem::Of(world()).focus();
  focus.SetKeyFilter(nullptr);
  focus.SetStepGroups(nullptr);
  SetRemoteRules(focus, false);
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

void TVRemote::LateUpdate() {
  UpgradeDownList* open = OpenList();
  if (UpgradeDownList* was = _openList.get(); was && was != open) FocusHandle(*was);
  _openList = open;
  engine::UIEventSystem::Of(world()).focus().Keep();
}

// A list closed with the focus in it (or on nothing): the focus goes to the handle it hangs from.
void TVRemote::FocusHandle(UpgradeDownList& list) {
  engine::FocusNavigator& focus = engine::UIEventSystem::Of(world()).focus();
  engine::Button* handle = list.handle ? list.handle.get() : list.gameObject().GetComponentInParent<engine::Button>();
  const engine::Selectable* on = focus.focused();
  if (handle && on != handle && (!on || on->gameObject().IsChildOf(list.gameObject()))) focus.Focus(handle, true);
}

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
    FocusHandle(*list);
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
