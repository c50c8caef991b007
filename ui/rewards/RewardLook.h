// The look the reward popups share: a dimmed screen, a panel that pops in with a title,
// a large picture with a soft glow behind it and the amount beside a coin; and the video
// mark on a button that asks for a rewarded video.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class UIText;
}  // namespace engine

namespace ui {

struct RewardLook {
  engine::GameObject* panel = nullptr;
  engine::UIText* amount = nullptr;

  // Builds it on a dialog's root.
  static RewardLook Dialog(engine::GameObject& root, std::string title, std::string_view picture);
  static void VideoMark(engine::GameObject& button);
};

}  // namespace ui
