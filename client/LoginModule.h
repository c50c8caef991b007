// The client's module for login and the account; for now it only keeps the login data
// the host reported at initialisation, and is ready at once.
#pragma once

#include "client/ReadyAtOnceModule.h"
#include "foundation/json/Json.h"

namespace GameClient {

class LoginModule : public ReadyAtOnceModule {
 public:
  // The current login, or null.
  foundation::JRef<foundation::JObject> LoginData;
};

}  // namespace GameClient
