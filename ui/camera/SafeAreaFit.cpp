/*
 * Checks the screen once, at Start, and stretches the panel on an exact pixel match; a listed size
 * turned sideways doesn't match.
 */
#include "ui/camera/SafeAreaFit.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace ui {

void SafeAreaFit::Start() {
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (!rect) return;
  for (const auto& [w, h] : fitScreens)
    if (engine::Screen::width() == w && engine::Screen::height() == h) {
      rect->SetStretch();
      return;
    }
}

}  // namespace ui
