// The client's module for local notifications; for now ready at once, and scheduling
// (going to the background) and clearing (coming back) do nothing.
#pragma once

#include "client/ReadyAtOnceModule.h"

namespace GameClient {

class NotificationModule : public ReadyAtOnceModule {
 public:
  void Register() { ++registered; }
  void Clean() { ++cleaned; }

  // How often each was asked for (what the client's pause handling has done).
  int registered = 0;
  int cleaned = 0;
};

}  // namespace GameClient
