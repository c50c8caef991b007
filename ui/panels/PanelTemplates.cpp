/*
 * Ties each upgrade panel's resource path to the function that builds it, so the dialogs can be
 * spawned by path.
 */
#include "ui/panels/PanelTemplates.h"

#include "engine/core/World.h"
#include "ui/UITemplates.h"
#include "ui/panels/BarManPopup.h"
#include "ui/panels/ChefPopup.h"
#include "ui/panels/FoodPopup.h"
#include "ui/panels/WinePopup.h"

namespace ui {

void PanelTemplates::Register(engine::World& world) {
  UITemplates::Register(world);
  engine::PrefabRegistry& prefabs = world.prefabs();
  // The food panel stands for all four: they are registered together, so repeated calls from
  // Prepare stop here.
  if (prefabs.Contains(FoodPopup::kPath)) return;
  prefabs.Register(FoodPopup::kPath, FoodPopup::Build);
  prefabs.Register(ChefPopup::kPath, ChefPopup::Build);
  prefabs.Register(BarManPopup::kPath, BarManPopup::Build);
  prefabs.Register(WinePopup::kPath, WinePopup::Build);
}

}  // namespace ui
