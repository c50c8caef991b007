/*
 * Keeps two lists: the dialogs it has spawned, and the stack of those on display or covered, whose
 * last entry is the top. Overlay and Cover take a spare dialog of a path or spawn one, put it on
 * the stack, rank its canvas by the stack's size and activate it; Back pops the top and resumes
 * what lay under it. Both lists hold Refs that can go empty, so they are pruned before entries are
 * dereferenced. Dialogs learn of each step through their IUINotices components.
 */
#include "engine/ui/UIModule.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"

namespace engine {

// The base rank counts only when the module is made here; a module that is found keeps its own.
UIModule& UIModule::Named(World& world, std::string_view name, int baseRank) {
  if (GameObject* found = world.Find(name))
    if (auto* module = found->GetComponent<UIModule>()) return *module;
  GameObject& root = world.CreateObject(std::string(name));
  root.AddComponent<UICanvas>().SetSortingOrder(baseRank);
  root.AddComponent<RectTransform>().SetStretch();
  return root.AddComponent<UIModule>(baseRank);
}

template <typename Notice>
void UIModule::Tell(GameObject& dialog, Notice notice) {
  // Each listener is guarded apart: one that throws a std::exception is logged, and the others
  // still get the notice.
  for (const auto& c : dialog.components())
    if (auto* listener = dynamic_cast<IUINotices*>(c.get())) {
      try {
        notice(*listener);
      } catch (const std::exception& e) {
        Log::Error("a notice of the dialog \"", dialog.name(), "\" failed: ", e.what());
      }
    }
}

void UIModule::Prune() {
  std::erase_if(_stack, [](const Entry& e) { return !e.object; });
  std::erase_if(_spawned, [](const Spawned& s) { return !s.object; });
}

GameObject* UIModule::Spawn(std::string_view path) {
  if (!world().prefabs().Contains(path)) {
    Log::Error("no interface template \"", path, "\"; nothing is shown");
    return nullptr;
  }
  GameObject& dialog = world().prefabs().Find(path).Instantiate(world(), &gameObject());
  if (!dialog.GetComponent<RectTransform>()) dialog.AddComponent<RectTransform>().SetStretch();
  // Push ranks a dialog through its own canvas, so a template without one is given it here.
  if (!dialog.GetComponent<UICanvas>()) dialog.AddComponent<UICanvas>();
  dialog.SetActive(false);
  _spawned.push_back({&dialog, std::string(path)});
  // Told after the dialog is listed, so a listener can already find it by its path.
  Tell(dialog, [](IUINotices& n) { n.OnSpawned(); });
  return &dialog;
}

GameObject* UIModule::Find(std::string_view path) const {
  for (const Spawned& s : _spawned)
    if (s.object && s.path == path) return s.object.get();
  return nullptr;
}

bool UIModule::IsShown(const GameObject& dialog) const {
  return std::any_of(_stack.begin(), _stack.end(), [&](const Entry& e) { return e.object.get() == &dialog; });
}

// A dialog covered by a later page is still on the stack and counts as shown, so it is not taken.
// Overlaying one path twice in a row therefore gives two dialogs; the spare ones are those closed
// without being destroyed.
GameObject* UIModule::TakeOrSpawn(const std::string& path) {
  Prune();
  for (const Spawned& s : _spawned)
    if (s.path == path && !IsShown(*s.object)) return s.object.get();
  return Spawn(path);
}

GameObject* UIModule::Top() const {
  for (auto it = _stack.rbegin(); it != _stack.rend(); ++it)
    if (it->object) return it->object.get();
  return nullptr;
}

// Where the current page begins: it and the overlays after it form one group. For page, overlay,
// page, overlay the result is 2; with no page at all it is 0.
std::size_t UIModule::PageStart() const {
  for (std::size_t i = _stack.size(); i-- > 0;)
    if (_stack[i].page) return i;
  return 0;
}

void UIModule::Push(GameObject& dialog, const std::string& path, bool page, const UIArgs& args) {
  // Must come before the new entry is added, since Top reads the stack.
  if (GameObject* below = Top()) Tell(*below, [](IUINotices& n) { n.OnPause(false); });
  _stack.push_back({&dialog, path, page});
  // The size already counts the new entry: from a base rank of 100 the first dialog gets 102, the
  // second 104.
  if (auto* canvas = dialog.GetComponent<UICanvas>())
    canvas->SetSortingOrder(_baseRank + kRankStep * static_cast<int>(_stack.size()));
  dialog.SetActive(true);
  dialog.SetSiblingIndex(static_cast<int>(gameObject().childCount()) - 1);
  Tell(dialog, [&](IUINotices& n) { n.OnShow(args); });
}

void UIModule::Overlay(const std::vector<std::string>& paths, const UIArgs& args) {
  // Whatever lands on an empty stack is marked as a page, even from an overlay call.
  for (std::size_t i = 0; i < paths.size(); ++i)
    if (GameObject* dialog = TakeOrSpawn(paths[i])) Push(*dialog, paths[i], _stack.empty(), i + 1 == paths.size() ? args : UIArgs{});
}

void UIModule::Cover(const std::vector<std::string>& paths, bool destroyBefore, const UIArgs& args) {
  Prune();
  if (!_stack.empty()) {
    const std::size_t start = PageStart();
    // From the top down, so erasing entry i leaves the lower indices valid and overlays hear the
    // notice before their page. Entries below the current page are not touched.
    for (std::size_t i = _stack.size(); i-- > start;) {
      GameObject& dialog = *_stack[i].object;
      if (destroyBefore) {
        Tell(dialog, [](IUINotices& n) { n.OnClose(); });
        Hide(dialog);
        DestroyDialog(dialog);
        _stack.erase(_stack.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        // True marks a pause that hides the dialog; Push sends false to one that stays visible
        // underneath.
        Tell(dialog, [](IUINotices& n) { n.OnPause(true); });
        Hide(dialog);
      }
    }
  }
  for (std::size_t i = 0; i < paths.size(); ++i) {
    GameObject* dialog = TakeOrSpawn(paths[i]);
    if (!dialog) continue;
    // The first becomes the page; the rest lie over it. The hidden page is not told
    // of a pause twice.
    const bool page = i == 0;
    if (page) {
      _stack.push_back({dialog, paths[i], true});
      if (auto* canvas = dialog->GetComponent<UICanvas>())
        canvas->SetSortingOrder(_baseRank + kRankStep * static_cast<int>(_stack.size()));
      dialog->SetActive(true);
      dialog->SetSiblingIndex(static_cast<int>(gameObject().childCount()) - 1);
      Tell(*dialog, [&](IUINotices& n) { n.OnShow(i + 1 == paths.size() ? args : UIArgs{}); });
    } else {
      Push(*dialog, paths[i], false, i + 1 == paths.size() ? args : UIArgs{});
    }
  }
}

bool UIModule::Back(bool destroy) {
  Prune();
  if (_stack.empty()) {
    Log::Warning("Back on the empty interface stack \"", gameObject().name(), "\" is refused");
    return false;
  }
  // Copied because pop_back ends the entry, while its object and page flag are still needed.
  const Entry top = _stack.back();
  _stack.pop_back();
  GameObject& dialog = *top.object;
  Tell(dialog, [](IUINotices& n) { n.OnClose(); });
  Hide(dialog);
  if (destroy) DestroyDialog(dialog);
  if (_stack.empty()) return true;
  // Closing an overlay leaves its page active, so only a closed page needs this. With page A,
  // overlay B and page C, Back on C reactivates A and B, and B alone, as the new top, is told to
  // resume.
  if (top.page) {  // the covered page and its overlays come back
    for (std::size_t i = PageStart(); i < _stack.size(); ++i)
      if (GameObject* o = _stack[i].object.get()) o->SetActive(true);
  }
  if (GameObject* below = Top()) Tell(*below, [&](IUINotices& n) { n.OnResume(top.page); });
  return true;
}

void UIModule::Hide(GameObject& dialog) { dialog.SetActive(false); }

// The dialog leaves the list before it is destroyed, so TakeOrSpawn cannot hand it out again. The
// stack entry is the caller's to remove.
void UIModule::DestroyDialog(GameObject& dialog) {
  Tell(dialog, [](IUINotices& n) { n.OnDespawned(); });
  std::erase_if(_spawned, [&](const Spawned& s) { return s.object.get() == &dialog; });
  dialog.Destroy();
}

}  // namespace engine
