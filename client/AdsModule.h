// The client's module for ads (banner, interstitials, rewarded videos, house ads); for now
// ready at once, and the banner goes straight to the host.
#pragma once

#include <string_view>

#include "client/ReadyAtOnceModule.h"

namespace GameClient {

class AdsModule : public ReadyAtOnceModule {
 public:
  void ShowBanner(std::string_view placement);
};

}  // namespace GameClient
