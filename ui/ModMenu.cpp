/*
 * Looks up a world's dialog module by name, once its templates are registered.
 */
#include "ui/ModMenu.h"

#include "ui/UITemplates.h"

namespace ui {

engine::UIModule& ModMenu::Of(engine::World& world) {
  UITemplates::Register(world);
  return engine::UIModule::Named(world, "ModMenu", kBaseRank);
}

}  // namespace ui
