// The black overlay: it covers the screen at once and fades away, for a dialog's entrance
// or a change of scene. It lives in ModTip ("UI/Black"), above every dialog and tip.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "foundation/async/Singleton.h"

namespace engine {
class GameObject;
class WidgetGroup;
class World;
}  // namespace engine

namespace ui {

class Black : public foundation::Singleton<Black> {
 public:
  static constexpr const char* kPath = "UI/Black";
  static constexpr int kRank = 300;

  // Ends a running fade (its callback still runs), then fades from black over duration
  // seconds, hides and calls callback.
  static void FadeIn(float duration, std::function<void()> callback = {});
  static void FadeIn(engine::World& world, float duration, std::function<void()> callback = {});
  static void Build(engine::GameObject& root);

  float alpha() const;
  bool fading() const { return _fade.IsActive(); }

 protected:
  void SingletonAwake() override;

 private:
  void Run(float duration, std::function<void()> callback);
  engine::Ref<engine::WidgetGroup> _group;
  engine::Tween _fade;
};

}  // namespace ui
