// The client's module for ads (banner, interstitials, rewarded videos, house ads); for now ready at once and doing nothing else.
#pragma once

#include "client/ReadyAtOnceModule.h"

namespace GameClient {

class AdsModule : public ReadyAtOnceModule {};

}  // namespace GameClient
