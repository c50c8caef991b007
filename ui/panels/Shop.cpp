/*
 * Gathers what the buying lists and panels need: finding the game controller, reading the balance,
 * formatting prices and running a purchase with its sound. Purchases report refusal by throwing,
 * and Buy turns that into a logged error and false. AskToUnlock puts a popup in front of the same
 * path, so a refused purchase leaves it open.
 */
#include "ui/panels/Shop.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIModule.h"
#include "game/GameController.h"
#include "game/data/money/CurrencyTool.h"
#include "ui/ModMenu.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/GameSounds.h"
#include "ui/widgets/CommonPopup.h"

namespace ui {

using namespace engine;

game::GameController* Shop::Controller(const World& world) {
  GameObject* object = world.Find("GameController");
  return object ? object->GetComponent<game::GameController>() : nullptr;
}

// Without a controller the balance counts as 0, so any positive price is out of reach.
double Shop::Balance(const World& world) {
  game::GameController* controller = Controller(world);
  return controller ? controller->MoneyServices().Value() : 0;
}

std::string Shop::Price(double value) { return game::CurrencyTool::CurrencyFormat(value, "F1", true); }

bool Shop::Buy(std::string_view what, const std::function<void()>& purchase, std::string_view sound) {
  try {
    // The success sound waits until the purchase has returned; a thrown std::exception gives the
    // error sound instead.
    purchase();
  } catch (const std::exception& e) {
    Log::Error(what, " refused: ", e.what());
    AudioManager::PlayEffect(GameSounds::kError);
    return false;
  }
  AudioManager::PlayEffect(sound);
  return true;
}

void Shop::AskToUnlock(World& world, std::string_view what, double price, std::function<void()> buy,
                       std::function<void()> free) {
  UIModule& menu = ModMenu::Of(world);
  menu.Overlay({CommonPopup::kPath});
  GameObject* dialog = menu.Top();
  CommonPopup* popup = dialog ? dialog->GetComponent<CommonPopup>() : nullptr;
  if (!popup) return;
  // The popup may be gone by the time its buttons act, so the callbacks hold a Ref rather than the
  // pointer.
  Ref<GameObject> shown = dialog;
  // Closes the popup when it is still the top dialog (a purchase may open another).
  auto close = [&world, shown] {
    if (shown && ModMenu::Of(world).Top() == shown.get()) ModMenu::Of(world).Back(true);
  };
  // Copied because the callbacks run after this call, when the text behind the view may no longer
  // exist.
  std::string name(what);
  auto paid = [buy = std::move(buy), close, name] {
    if (Buy(name, buy, GameSounds::kUnlock)) close();
  };
  // Stays empty when no free way is offered, and that emptiness hides the free button and its icon
  // below.
  std::function<void()> freeAction;
  if (free)
    freeAction = [free = std::move(free), close, name] {
      if (Buy(name, free, GameSounds::kButtonDown)) close();
    };
  popup->Init(paid, Price(price), Balance(world) >= price, freeAction);
  if (Button* freeButton = popup->freeButton.get()) freeButton->gameObject().SetActive(static_cast<bool>(freeAction));
  if (GameObject* icon = popup->freeIcon.get()) icon->SetActive(static_cast<bool>(freeAction));
  popup->SetCostUpdate(price);
}

}  // namespace ui
