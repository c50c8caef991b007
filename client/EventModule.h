// The client's module for the in-process event bus; for now ready at once and doing nothing else.
#pragma once

#include "client/ReadyAtOnceModule.h"

namespace GameClient {

class EventModule : public ReadyAtOnceModule {};

}  // namespace GameClient
