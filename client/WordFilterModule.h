// The client's module for the word filter; for now ready at once and doing nothing else.
#pragma once

#include "client/ReadyAtOnceModule.h"

namespace GameClient {

class WordFilterModule : public ReadyAtOnceModule {};

}  // namespace GameClient
