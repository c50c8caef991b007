/*
 * Fills a world's prefab registry with the shared widget builders, then the settings templates.
 */
#include "ui/UITemplates.h"

#include "engine/core/World.h"
#include "ui/settings/SettingsTemplates.h"
#include "ui/widgets/Black.h"
#include "ui/widgets/CommonPopup.h"
#include "ui/widgets/CommonTip.h"
#include "ui/widgets/WaitTip.h"

namespace ui {

void UITemplates::Register(engine::World& world) {
  engine::PrefabRegistry& prefabs = world.prefabs();
  // CommonTip's path stands for the whole set: ModMenu and ModTip call this on each lookup, and
  // registering that path elsewhere first would skip the others.
  if (prefabs.Contains(CommonTip::kPath)) return;
  prefabs.Register(CommonTip::kPath, CommonTip::Build);
  prefabs.Register(WaitTip::kPath, WaitTip::Build);
  prefabs.Register(Black::kPath, Black::Build);
  prefabs.Register(CommonPopup::kPath, CommonPopup::Build);
  SettingsTemplates::Register(world);
}

}  // namespace ui
