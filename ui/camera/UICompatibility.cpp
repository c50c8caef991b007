/*
 * Passes the switch on to the world's input system and stores nothing itself.
 */
#include "ui/camera/UICompatibility.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace ui {

void UICompatibility::SetCompatibility(bool value) { engine::InputSystem::Of(world()).SetUICompatibility(value); }

}  // namespace ui
