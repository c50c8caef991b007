#include "ui/tv/TVDialogs.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UICanvas.h"
#include "ui/ModMenu.h"
#include "ui/ModTip.h"
#include "ui/main/MainScreen.h"
#include "ui/tutorial/Tutorial.h"

namespace ui {

void TVDialogs::Span(engine::World& world) {
  for (engine::GameObject* root : {&ModMenu::Of(world).gameObject(), &ModTip::Of(world).gameObject(), world.Find("PlateGame")})
    if (auto* canvas = root ? root->GetComponent<engine::UICanvas>() : nullptr) canvas->SpanOutput(kLeastHeight, true, MainScreen::kBannerRoom);
  // The tutorial's hole and finger follow controls wherever they are: they do not size it;
  // its darkness covers the whole window (the banner is drawn over it in any case).
  if (engine::GameObject* tutorial = world.Find(Tutorial::kName))
    if (auto* canvas = tutorial->GetComponent<engine::UICanvas>()) canvas->SpanOutput(kLeastHeight, false);
}

}  // namespace ui
