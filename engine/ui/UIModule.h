// An interface stack: dialogs made from templates registered under resource paths
// (World::prefabs(), "UI/CommonTip"), shown as pages and overlays on one canvas above
// the world and the main screen.
//
//   Spawn(path)                       makes the template's dialog, hidden, and keeps it;
//   Overlay(paths, args)              shows the dialogs above the current page, in order;
//                                     the last one gets args in its show notice;
//   Cover(paths, destroyBefore, args) shows them as a new page over the current one,
//                                     which is hidden (or closed and destroyed);
//   Back(destroy)                     closes the top dialog (destroying it when asked);
//                                     the one below resumes.
// Each shown dialog gets its own canvas ranked above the one below it, so it is drawn
// over it and a full-screen backdrop on it blocks the pointer to everything below.
// A path with no template and a Back on an empty stack are logged and refused.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IUINotices.h"

namespace engine {

class GameObject;

class UIModule : public Component {
 public:
  // Dialogs of one module are ranked from its base rank up, this far apart.
  static constexpr int kRankStep = 2;

  explicit UIModule(int baseRank = 100) : _baseRank(baseRank) {}
  // The module object named name in the active scene (made with a canvas when missing).
  static UIModule& Named(World& world, std::string_view name, int baseRank);

  GameObject* Spawn(std::string_view path);
  void Overlay(const std::vector<std::string>& paths, const UIArgs& args = {});
  void Cover(const std::vector<std::string>& paths, bool destroyBefore = false, const UIArgs& args = {});
  bool Back(bool destroy = true);

  // The top dialog, or null.
  GameObject* Top() const;
  std::size_t depth() const { return _stack.size(); }
  bool IsShown(const GameObject& dialog) const;
  // A spawned dialog of that template (shown or not), or null.
  GameObject* Find(std::string_view path) const;

 private:
  struct Entry {
    Ref<GameObject> object;
    std::string path;
    bool page;  // a page (from Cover) or an overlay
  };
  struct Spawned {
    Ref<GameObject> object;
    std::string path;
  };
  GameObject* TakeOrSpawn(const std::string& path);
  void Push(GameObject& dialog, const std::string& path, bool page, const UIArgs& args);
  void Hide(GameObject& dialog);
  void DestroyDialog(GameObject& dialog);
  std::size_t PageStart() const;
  template <typename Notice>
  static void Tell(GameObject& dialog, Notice notice);
  void Prune();

  int _baseRank;
  std::vector<Entry> _stack;
  std::vector<Spawned> _spawned;
};

}  // namespace engine
