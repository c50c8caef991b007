// Hands the Back key to the host on Android: when Back is pressed on the main screen, the
// host is asked to quit (it decides whether and how). A Back that closes a dialog stays
// with the dialog. In television mode the remote's handling (ui::TVRemote) asks instead,
// on every platform; on any other platform the key is left alone.
#pragma once

#include "engine/core/Component.h"
#include "engine/event/Subscription.h"

namespace GameClient {

class NativeBackPress : public engine::Component {
 protected:
  void Awake() override;

 private:
  void OnBack();

  engine::Subscription _key;
  engine::Subscription _back;
  bool _dialogOpen = false;  // when the key was pressed, before any dialog closed on it
};

}  // namespace GameClient
