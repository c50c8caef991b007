// How the desktop's stand-in ad networks behave, from the host settings: how often they
// have an ad ("AdFill": "always", "never" or a share 0..1), how long a rewarded video runs
// ("VideoSeconds") and when an interstitial may be closed ("InterCloseSeconds").
#pragma once

#include "foundation/json/Json.h"

namespace host {

struct AdSettings {
  double fill = 1;
  double videoSeconds = 15;
  double interCloseSeconds = 3;

  // --fast-ads: videos and interstitials over in a moment, for tests and trials.
  static constexpr double kFastVideoSeconds = 1.5;
  static constexpr double kFastInterCloseSeconds = 0.5;

  // The settings in the host settings object; anything unreadable keeps its default (logged).
  static AdSettings From(const foundation::JObject& data);
  void MakeFast();
};

}  // namespace host
