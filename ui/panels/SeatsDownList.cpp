/*
 * Sells seats directly from the list, with no panel in between. Offer, price and label all derive
 * from the restaurant's count of locked seats, so they move together after a purchase. Buy makes
 * the purchase, then glides the main camera to the new seat's height and starts the optional
 * effect.
 */
#include "ui/panels/SeatsDownList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/Extension.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/Seat.h"
#include "game/upgrade/UpgradeServices.h"
#include "ui/audio/GameSounds.h"
#include "ui/panels/Shop.h"
#include "ui/panels/UpgradeDownList.h"

namespace ui {

using namespace engine;

SeatsDownList& SeatsDownList::Build(GameObject& list) {
  UpgradeDownList& downList = UpgradeDownList::Build(list, "seats");
  auto& self = list.AddComponent<SeatsDownList>();
  BuildLook(downList, self);
  return self;
}

SeatsDownList& SeatsDownList::Hang(GameObject& handle) {
  UpgradeDownList& downList = UpgradeDownList::Hang(handle);
  auto& self = downList.gameObject().AddComponent<SeatsDownList>();
  BuildLook(downList, self);
  return self;
}

int SeatsDownList::LockedSeats() const {
  return static_cast<int>(game::Extension::GetAllLockSeats(currentRestaurant->AllSeats()).size());
}

game::UpgradeOffer SeatsDownList::Offer() const {
  game::GameController* controller = Shop::Controller(world());
  if (!controller) return game::UpgradeOffer::Refuse("no game");
  return controller->UpgradeServices().OfferSeats(currentRestaurant->ID);
}

bool SeatsDownList::AtMax() const { return LockedSeats() == 0; }

// Each seat opened lowers the locked count by one and so raises the level looked up by one; the
// price steps on without a stored counter.
double SeatsDownList::NextCost() const {
  return currentRestaurant->RestaurantConfig().SeatsConfigs.GetCostByLevel(game::UpgradeServices::kSeatPurchaseBase -
                                                                           LockedSeats());
}

// With 12 seats still locked this gives 32 - 12 = 20, shown as "20/32".
std::string SeatsDownList::LevelText() const {
  return foundation::LocalizedUtil::Format("{0}/32", {std::to_string(kSeatCount - LockedSeats())});
}

// The flag is how isTutorial reaches Buy, which takes no arguments; it is cleared afterwards so
// that an ordinary purchase does not inherit it.
void SeatsDownList::OnUpgradeClick(bool isTutorial) {
  _tutorial = isTutorial;
  DirectBuyList::OnUpgradeClick();
  _tutorial = false;
}

void SeatsDownList::Buy() {
  game::Seat& seat = Shop::Controller(world())->UpgradeServices().UpgradeSeats(currentRestaurant->ID, _tutorial);
  const Vec3 at = seat.transform().position();
  if (Camera* camera = Camera::Main(world())) {
    // The glide outlasts this call, so it holds a Ref and does nothing once the camera is gone.
    Ref<Camera> cam = camera;
    const Vec3 from = camera->transform().position();
    Tweens::Value(*camera, from.y, at.y, kCameraSeconds, [cam](float y) {
      if (Camera* c = cam.get()) {
        // The position is read again at every step and only y is replaced, so x and z keep
        // whatever else has moved them.
        Vec3 p = c->transform().position();
        p.y = y;
        c->transform().SetPosition(p);
      }
    });
  }
  if (!FX.empty())
    if (const Prefab prefab = world().prefabs().Find(FX); prefab.valid()) prefab.Instantiate(world(), &seat.gameObject(), Vec3{});
}

std::string_view SeatsDownList::Sound() const { return GameSounds::kSeat; }

}  // namespace ui
