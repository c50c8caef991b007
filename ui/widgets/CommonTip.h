// The common tip: a short message that fades in, stays and fades out over the game
// (0.2 s in, 1.2 s shown, 0.6 s out). A new tip during a running one restarts it with the
// new text. It lives in ModTip, made from "UI/CommonTip" the first time a tip is shown.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "foundation/async/Singleton.h"

namespace engine {
class GameObject;
class UIText;
class WidgetGroup;
class World;
}  // namespace engine

namespace ui {

class CommonTip : public foundation::Singleton<CommonTip> {
 public:
  static constexpr const char* kPath = "UI/CommonTip";
  static constexpr float kFadeIn = 0.2f, kStay = 1.2f, kFadeOut = 0.6f;

  // Shows text in the current world's tip (made when there is none yet).
  static void Show(std::string_view text);
  static void Show(engine::World& world, std::string_view text);
  static void Build(engine::GameObject& root);

  void OnShow(std::string_view text);
  engine::UIText* Content() const { return _content.get(); }
  bool showing() const;

 protected:
  void SingletonAwake() override;

 private:
  engine::Ref<engine::UIText> _content;
  engine::Ref<engine::WidgetGroup> _group;
  engine::Sequence _sequence;
};

}  // namespace ui
