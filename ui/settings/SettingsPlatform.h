// What the settings widgets need of the platform client: its configuration (feedback and
// more games supported, the version, the interstitial chance, the change notice) and the
// host (the feedback page, more games, a social network, an interstitial). The client's
// side installs the real one in the world (GameClient::ClientSettings); without one the
// widgets use this base, which answers as the configuration does before any layer and
// sends nothing anywhere.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/WorldService.h"
#include "engine/event/Subscription.h"

namespace engine {
class World;
}

namespace ui {

class SettingsPlatform {
 public:
  virtual ~SettingsPlatform() = default;

  // The world's platform (the base until one is installed).
  static SettingsPlatform& Of(engine::World& world);
  static void Install(engine::World& world, std::shared_ptr<SettingsPlatform> platform);

  virtual bool SupportFeedback() const { return true; }
  virtual bool SupportMoreGame() const { return false; }
  virtual std::string Version() const { return {}; }
  // The chance of an interstitial when the settings panel closes.
  virtual float SettingAdRate() const { return 0; }
  // onChange runs after every change of the configuration while the subscription lives.
  virtual engine::Subscription OnConfigChange(std::function<void()> onChange);

  // An interstitial: start when it shows, finish when it is gone.
  virtual void ShowInter(std::function<void()> start, std::function<void()> finish);
  virtual void OpenFeedback();
  virtual void MoreGame();
  virtual void ConnectSNS(std::string_view network);
};

}  // namespace ui
