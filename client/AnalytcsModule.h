// The client's module for analytics (the name is spelled so); for now ready at once and doing nothing else.
#pragma once

#include "client/ReadyAtOnceModule.h"

namespace GameClient {

class AnalytcsModule : public ReadyAtOnceModule {};

}  // namespace GameClient
