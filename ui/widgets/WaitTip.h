// The waiting indicator over everything while the game waits on the platform (a video,
// a purchase, a login): it takes the pointer at once but shows itself only after a
// second of real time, fading in over 0.1 s, so quick operations never show it.
#pragma once

#include "engine/async/TaskHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Task;
class WidgetGroup;
class World;
}  // namespace engine

namespace ui {

class WaitTip : public engine::Component {
 public:
  static constexpr const char* kPath = "UI/WaitTip";
  static constexpr double kShowAfterSeconds = 1;
  static constexpr float kFadeSeconds = 0.1f;

  static void Show();
  static void Hide();
  static void Show(engine::World& world);
  static void Hide(engine::World& world);
  static void Build(engine::GameObject& root);
  // The world's indicator, or null before the first Show.
  static WaitTip* Of(engine::World& world);

  float alpha() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Begin();
  void End();
  static engine::Task Reveal(engine::Ref<WaitTip> self);
  engine::Ref<engine::WidgetGroup> _group;
  engine::Ref<engine::GameObject> _spinner;
  engine::TaskHandle _routine;
  engine::Tween _fade;
};

}  // namespace ui
