/*
 * Keeps one platform per world in a world service and supplies the base answers used until a
 * client installs its own. The base methods log or do nothing, so widgets can call them without
 * checking whether a client is there.
 */
#include "ui/settings/SettingsPlatform.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace ui {
namespace {

class Slot : public engine::WorldService {
 public:
  explicit Slot(engine::World&) {}
  // Never null: it starts as the base and Install replaces null with a new base, which is why Of
  // can dereference it directly.
  std::shared_ptr<SettingsPlatform> platform = std::make_shared<SettingsPlatform>();
};

}  // namespace

SettingsPlatform& SettingsPlatform::Of(engine::World& world) { return *world.Service<Slot>().platform; }

// Replacing the platform may destroy the old one, so a reference from Of should not be kept across
// this call. Change subscriptions made on the old platform do not move to the new one.
void SettingsPlatform::Install(engine::World& world, std::shared_ptr<SettingsPlatform> platform) {
  world.Service<Slot>().platform = platform ? std::move(platform) : std::make_shared<SettingsPlatform>();
}

engine::Subscription SettingsPlatform::OnConfigChange(std::function<void()>) { return {}; }

// Neither callback runs here, so a caller that mutes in start is not left muted.
void SettingsPlatform::ShowInter(std::function<void()>, std::function<void()>) {}

void SettingsPlatform::OpenFeedback() { engine::Log::Info("settings: no platform client for the feedback page"); }

void SettingsPlatform::MoreGame() { engine::Log::Info("settings: no platform client for more games"); }

void SettingsPlatform::ConnectSNS(std::string_view network) {
  engine::Log::Info("settings: no platform client to connect to ", network);
}

}  // namespace ui
