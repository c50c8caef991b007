// --try-ads: two buttons over the top of the screen to try the ads by hand, since no reward
// panel calls them yet: "Video" plays a rewarded video through the rewarded-video contract
// (the tip says whether the reward came), "House ad" opens the house-ad dialog (television
// mode only). Built into every load of "Menu" when the option is given.
#pragma once

namespace engine {
class World;
}

namespace app {

class AdTrial {
 public:
  static void Build(engine::World& world);
};

}  // namespace app
