// One shaking offer of the main screen (the rocket or the bag): it pulses forever, and
// once opened it stays for fifteen seconds, its progress ring emptying, then closes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UIImage;
}

namespace ui {

class ShakeButton : public engine::Component {
 public:
  static constexpr float kShowSeconds = 15;

  engine::Ref<engine::UIImage> progress;  // a filled image: the share of the time left

  // Shows it for fifteen seconds (again from the start when it is open).
  void Open();
  void Close();
  bool IsOpen() const;
  float timer() const { return _timer; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  float _timer = 0;
};

}  // namespace ui
