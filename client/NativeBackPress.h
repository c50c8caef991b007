// Hands the Back key to the host on Android: when Back is pressed, the host is asked to
// quit (it decides whether and how). On any other platform the key is left alone.
#pragma once

#include "engine/core/Component.h"
#include "engine/event/Subscription.h"

namespace GameClient {

class NativeBackPress : public engine::Component {
 protected:
  void Awake() override;

 private:
  void OnBack();

  engine::Subscription _back;
};

}  // namespace GameClient
