// A restaurant's customer factory. Its object is the entrance: customers arrive there at the
// pace of MakeClientSpeed, one at most per frame and only while a seat is free; each gets the
// lowest free seat, a kind chosen at random among the templates, the restaurant's walking and
// eating speeds, and its own draw-order step so overlapping figures keep a stable order. The
// factory keeps the customers present, shows or hides them with their restaurant, and
// relays every item they eat (ClientEaten) to whoever books the income.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/event/EventSink.h"
#include "game/ClientMoneyPopupPool.h"
#include "game/IDishAreaScheduler.h"
#include "game/Seat.h"

namespace game {

class Client;
class ClientMoneyPopup;
class Food;

class ClientFactory : public engine::Component {
 public:
  using SeatList = std::vector<engine::Ref<Seat>>;

  // Consecutive customers are drawn this many orders apart, cycling below kSortLayerCycle
  // (so every 200 customers).
  static constexpr int kSortLayerStep = 5;
  static constexpr int kSortLayerCycle = 1000;

  // Authored with the scene.
  std::vector<engine::Prefab> clientTemplates;  // the customer kinds
  engine::Ref<engine::GameObject> leavePos;     // the exit every customer walks to

  // Called once by the restaurant before the first frame: the counter, the bar and the
  // restaurant's seats in table order.
  void Init(engine::Ref<IDishAreaScheduler> foodsScheduler, engine::Ref<IDishAreaScheduler> winesScheduler,
            SeatList seats);

  // Customers per second; 0 sends nobody.
  float MakeClientSpeed() const { return _makeClientSpeed; }
  void SetMakeClientSpeed(float clientsPerSecond) { _makeClientSpeed = clientsPerSecond; }
  // The walking speed of present and future customers.
  float ClientSpeed() const { return _clientSpeed; }
  void SetClientSpeed(float unitsPerSecond);
  // The eating pace (items per second) of present and future customers.
  float ClientEatSpeed() const { return _clientEatSpeed; }
  void SetClientEatSpeed(float itemsPerSecond);
  // Shows or hides present and future customers (their restaurant is in view or not).
  void SetRenderActive(bool active);
  bool RenderActive() const { return _renderActive; }

  const SeatList& Seats() const { return _seats; }
  void SetSeats(SeatList seats);
  IDishAreaScheduler* FoodsScheduler() const { return _foodsScheduler.get(); }
  void SetFoodsScheduler(engine::Ref<IDishAreaScheduler> scheduler) { _foodsScheduler = std::move(scheduler); }
  IDishAreaScheduler* WinesScheduler() const { return _winesScheduler.get(); }
  void SetWinesScheduler(engine::Ref<IDishAreaScheduler> scheduler) { _winesScheduler = std::move(scheduler); }
  const engine::Ref<engine::GameObject>& LeavePos() const { return leavePos; }

  // The customers present, in the order they came.
  const std::vector<engine::Ref<Client>>& ActiveClients() const { return _activeClient; }
  // The draw-order offset the next customer gets.
  int SortLayerTimer() const { return _sortLayerTimer; }
  // The money labels that have played out, kept for the next items eaten.
  const ClientMoneyPopupPool& MoneyPopupPool() const { return *_moneyPopupPool; }

  // Raised for every item a customer of this restaurant eats.
  engine::EventSink<Client&, Food&, ClientMoneyPopup&> ClientEaten() { return engine::SinkOf(_clientEaten); }
  // A customer of this restaurant ate the item (its label shows the pay): tells ClientEaten.
  void ClientHasEaten(Client& client, Food& food, ClientMoneyPopup& popup) { _clientEaten.Invoke(client, food, popup); }
  // Raised when a customer of this restaurant turns to leave: angry, or happy with its tip.
  engine::EventSink<bool, double> ClientLeaving() { return engine::SinkOf(_clientLeaving); }

 protected:
  void Start() override;

 private:
  engine::Task MakeClient();
  Seat* FirstFreeSeat() const;
  Seat* FreeSeatIfAnyFreed();
  Client* CreateClient(Seat& seat);
  engine::GameObject& InstantiateTemplate();
  void OffsetSortingOrders(engine::GameObject& customer);
  void Forget(const Client& client);

  SeatList _seats;
  engine::Ref<IDishAreaScheduler> _foodsScheduler;
  engine::Ref<IDishAreaScheduler> _winesScheduler;
  std::vector<engine::Ref<Client>> _activeClient;
  float _makeClientSpeed = 0;
  float _clientSpeed = 0;
  float _clientEatSpeed = 0;
  bool _renderActive = false;
  int _sortLayerTimer = 0;
  // Bumped by its seats whenever one may have become free; the count at which a walk last
  // found every seat held (none while unknown).
  std::shared_ptr<std::uint32_t> _seatFreeings = std::make_shared<std::uint32_t>(0);
  std::optional<std::uint32_t> _allHeldAt;
  // The money labels its customers raise, shared by all of them.
  std::shared_ptr<ClientMoneyPopupPool> _moneyPopupPool = std::make_shared<ClientMoneyPopupPool>();
  engine::Event<Client&, Food&, ClientMoneyPopup&> _clientEaten;
  engine::Event<bool, double> _clientLeaving;
};

}  // namespace game
