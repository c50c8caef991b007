#include "ui/tv/TVDialogs.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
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
  engine::GameObject* tutorial = world.Find(Tutorial::kName);
  if (!tutorial) return;
  if (auto* canvas = tutorial->GetComponent<engine::UICanvas>()) canvas->SpanOutput(kLeastHeight, false);
  // The card takes the width beside the game too, so a long language's line keeps its size.
  engine::GameObject* board = tutorial->Find("Board");
  engine::GameObject* text = board ? board->Find("Text") : nullptr;
  if (!text) return;
  for (engine::GameObject* o : {board, text}) {
    auto* rect = o->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta({rect->sizeDelta().x + kTutorialCardWider, rect->sizeDelta().y});
  }
}

}  // namespace ui
