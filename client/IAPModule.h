// The client's module for purchases and store prices; for now ready at once and doing nothing else.
#pragma once

#include "client/ReadyAtOnceModule.h"

namespace GameClient {

class IAPModule : public ReadyAtOnceModule {};

}  // namespace GameClient
