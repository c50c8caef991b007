#include "game/ClientFactory.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/ai/BehaviorTreeRunner.h"
#include "engine/ai/NavAgent.h"
#include "engine/async/NextFrame.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rx/Streams.h"
#include "game/Client.h"
#include "game/Extension.h"
#include "game/tasks/ClientTree.h"

namespace game {
namespace {

// A customer walks with a navigation agent and is driven by the customer tree; a template
// that brings neither gets both.
void EquipToWalkAndThink(engine::GameObject& customer) {
  if (!customer.GetComponent<engine::NavAgent>()) customer.AddComponent<engine::NavAgent>();
  if (!customer.GetComponent<engine::BehaviorTreeRunner>())
    customer.AddComponent<engine::BehaviorTreeRunner>(ClientTree::Build());
}

}  // namespace

void ClientFactory::Init(engine::Ref<IDishAreaScheduler> foodsScheduler, engine::Ref<IDishAreaScheduler> winesScheduler,
                         SeatList seats) {
  _foodsScheduler = std::move(foodsScheduler);
  _winesScheduler = std::move(winesScheduler);
  SetSeats(std::move(seats));
  _activeClient.clear();
}

void ClientFactory::SetSeats(SeatList seats) {
  for (const engine::Ref<Seat>& seat : _seats)
    if (seat) seat->CountFreeingsIn(nullptr);
  _seats = std::move(seats);
  for (const engine::Ref<Seat>& seat : _seats)
    if (seat) seat->CountFreeingsIn(_seatFreeings);
  _allHeldAt.reset();
}

void ClientFactory::SetClientSpeed(float unitsPerSecond) {
  _clientSpeed = unitsPerSecond;
  for (const engine::Ref<Client>& client : _activeClient)
    if (client) client->SetSpeed(unitsPerSecond);
}

void ClientFactory::SetClientEatSpeed(float itemsPerSecond) {
  _clientEatSpeed = itemsPerSecond;
  for (const engine::Ref<Client>& client : _activeClient)
    if (client) client->SetEatSpeed(itemsPerSecond);
}

void ClientFactory::SetRenderActive(bool active) {
  _renderActive = active;
  for (const engine::Ref<Client>& client : _activeClient)
    if (client) client->SetRenderActive(active);
}

void ClientFactory::Start() { engine::StartTask(*this, MakeClient()); }

// Runs for the life of the scene. The timer stands still while every seat is held, and at
// most one customer comes per frame; an error ends the loop (logged by the scheduler).
engine::Task ClientFactory::MakeClient() {
  float timer = 0;
  while (true) {
    timer += world().time().deltaTime();
    // At pace 0 (a locked restaurant) the interval is endless: nobody comes.
    const float interval = _makeClientSpeed > 0 ? 1.0f / _makeClientSpeed : std::numeric_limits<float>::infinity();
    if (timer > interval) {
      co_await engine::WaitUntil([this] { return FreeSeatIfAnyFreed() != nullptr; });
      CreateClient(*FirstFreeSeat());
      timer = std::fmod(timer, interval);
    }
    co_await engine::NextFrame();
  }
}

Seat* ClientFactory::FirstFreeSeat() const {
  // A walk, not a filtered copy.
  for (const engine::Ref<Seat>& seat : _seats)
    if (seat && seat->IsFree()) return seat.get();
  return nullptr;
}

// The seats are walked again only once one of them may have been freed since a walk found
// them all held, so the customer comes in the same frame as with a walk every frame.
Seat* ClientFactory::FreeSeatIfAnyFreed() {
  if (_allHeldAt == *_seatFreeings) return nullptr;
  Seat* seat = FirstFreeSeat();
  if (seat) {
    _allHeldAt.reset();
  } else {
    _allHeldAt = *_seatFreeings;
  }
  return seat;
}

Client* ClientFactory::CreateClient(Seat& seat) {
  engine::GameObject& customer = InstantiateTemplate();
  Client* client = customer.GetComponent<Client>();
  if (!client) {
    customer.Destroy();
    throw std::runtime_error("customer template \"" + customer.name() + "\" has no customer on it");
  }
  OffsetSortingOrders(customer);
  EquipToWalkAndThink(customer);

  client->Init(seat, leavePos, _foodsScheduler, _winesScheduler);
  client->SetSpeed(_clientSpeed);
  client->SetEatSpeed(_clientEatSpeed);
  client->SetMoneyPopupPool(_moneyPopupPool);

  _activeClient.emplace_back(client);
  if (!_renderActive) client->SetRenderActive(false);
  // Owned by the customer itself, so nothing of it outlives the customer.
  engine::Streams::DestroyNotice(*client)
      .Subscribe(*client, [factory = engine::Ref<ClientFactory>(this), client] {
        if (factory) factory->Forget(*client);
      })
      .Release();
  client->Eaten().AddListener([factory = engine::Ref<ClientFactory>(this), client](Food& food, ClientMoneyPopup& popup) {
    if (factory) factory->ClientHasEaten(*client, food, popup);
  });
  client->Leaving().AddListener([factory = engine::Ref<ClientFactory>(this)](bool angry, double tip) {
    if (factory) factory->_clientLeaving.Invoke(angry, tip);
  });
  seat.SetOwnClient(client);
  return client;
}

engine::GameObject& ClientFactory::InstantiateTemplate() {
  if (clientTemplates.empty()) throw std::runtime_error("no customer templates to make customers from");
  const int pick = engine::Random::Range(0, static_cast<int>(clientTemplates.size()));
  return clientTemplates[static_cast<std::size_t>(pick)].Instantiate(world(), &gameObject());
}

void ClientFactory::OffsetSortingOrders(engine::GameObject& customer) {
  for (engine::SpriteRenderer* sprite : customer.GetComponentsInChildren<engine::SpriteRenderer>(true))
    sprite->SetSortingOrder(sprite->sortingOrder() + _sortLayerTimer);
  _sortLayerTimer = (_sortLayerTimer + kSortLayerStep) % kSortLayerCycle;
}

// By the time its notice comes the customer's handles read as null already.
void ClientFactory::Forget(const Client& client) {
  std::erase_if(_activeClient,
                [&client](const engine::Ref<Client>& present) { return !present || present.RawPointer() == &client; });
}

}  // namespace game
