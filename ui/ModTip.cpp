/*
 * Looks up the tip module by name, ranked 200 against ModMenu's 100.
 */
#include "ui/ModTip.h"

#include "ui/UITemplates.h"

namespace ui {

engine::UIModule& ModTip::Of(engine::World& world) {
  UITemplates::Register(world);
  return engine::UIModule::Named(world, "ModTip", kBaseRank);
}

}  // namespace ui
