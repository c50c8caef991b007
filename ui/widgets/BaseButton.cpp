/*
 * Keeps a button's look in step with whether it can be pressed, touching only the parts that are
 * set.
 */
#include "ui/widgets/BaseButton.h"

#include "game/art/ArtCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace ui {

using namespace engine;

Button* BaseButton::button() const { return gameObject().GetComponent<Button>(); }

void BaseButton::SetInteractable(bool value) {
  // The state starts as active, so a first call with true changes nothing and the look as built
  // stays.
  if (value == _isActive) return;
  _isActive = value;
  if (Button* b = button()) b->SetInteractable(value);
  auto swap = [&](UIImage* image, const std::string& active, const std::string& inactive) {
    const std::string& name = value ? active : inactive;
    // An empty sprite name leaves the current picture in place.
    if (image && !name.empty()) image->SetSprite(game::ArtCatalog::Get(name));
  };
  swap(buttonImage.get(), activeSprite, inactiveSprite);
  swap(buttonImage2.get(), activeSprite2, inactiveSprite2);
  if (UIText* text = buttonText.get()) text->SetColor(value ? Color::White() : inactiveTextColor);
  if (GameObject* cover = inactiveCover.get()) cover->SetActive(!value);
}

}  // namespace ui
