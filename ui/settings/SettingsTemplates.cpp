/*
 * Registers the builders of the settings, language and statistics screens with the world's prefab
 * registry, under the paths by which the menu shows them.
 */
#include "ui/settings/SettingsTemplates.h"

#include "engine/core/World.h"
#include "ui/settings/LocalizationBoard.h"
#include "ui/settings/SettingPopup.h"
#include "ui/stats/StatisticsPage.h"

namespace ui {

void SettingsTemplates::Register(engine::World& world) {
  engine::PrefabRegistry& prefabs = world.prefabs();
  // The first path stands for all three, so a repeated call returns before registering any of them
  // twice.
  if (prefabs.Contains(SettingPopup::kPath)) return;
  prefabs.Register(SettingPopup::kPath, SettingPopup::Build);
  prefabs.Register(LocalizationBoard::kPath, LocalizationBoard::Build);
  prefabs.Register(StatisticsPage::kPath, StatisticsPage::Build);
}

}  // namespace ui
