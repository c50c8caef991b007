#include "game/assets/ClientTemplates.h"

#include <array>

#include "engine/ai/NavAgent.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/Client.h"
#include "game/ClientMoneyPopup.h"
#include "game/ClientPop.h"
#include "game/KeepRotation.h"
#include "game/Money.h"
#include "game/art/ArtCatalog.h"

namespace game {
namespace {

// Most customers eat one plate; some stay for a second course, a few for a glass as well.
constexpr std::array<ClientTemplates::Look, 6> kLooks = {{
    {"client0", 0, 1, 1, 0},
    {"client1", 1, 1, 1, 1},
    {"client2", 2, 2, 2, 0},
    {"client3", 3, 2, 1, 1},
    {"client4", 4, 3, 2, 1},
    {"client5", 5, 2, 2, 1},
}};

// Figures are drawn with the room, under the plates on the tables.
constexpr std::string_view kFigureLayer = "Default";
constexpr std::string_view kPopLayer = "HumanFood";
constexpr int kPopOrder = 100;  // over whatever the customer carries
constexpr std::string_view kLabelLayer = "HumanFood";
constexpr int kLabelOrder = 200;
constexpr std::string_view kTipPileLayer = "TableFood";
constexpr engine::Color kLabelColour{1.0f, 0.85f, 0.2f, 1};
constexpr engine::Color kLabelOutline{0.25f, 0.15f, 0.0f, 1};

engine::SpriteRenderer& AddSprite(engine::GameObject& object, std::string_view name, std::string_view layer,
                                  int order) {
  auto& sprite = object.AddComponent<engine::SpriteRenderer>(ArtCatalog::Get(name));
  sprite.SetSortingLayerName(layer);
  sprite.SetSortingOrder(order);
  return sprite;
}

// The bubble hides itself when it is made, so it is built last, with its picture in place.
// It rides on the figure, so it is hidden with it, but stays upright whichever way the
// customer faces.
void BuildPop(engine::GameObject& figure, Client& client) {
  engine::GameObject& pop = figure.AddChild("pop");
  pop.AddComponent<KeepRotation>();
  pop.transform().SetLocalPosition(engine::Vec3(ClientTemplates::kPopOffset));
  engine::SpriteRenderer& picture = AddSprite(pop.AddChild("bubble"), "Bubble/Happy", kPopLayer, kPopOrder);
  ClientPop& bubble = pop.AddComponent<ClientPop>();
  bubble.happy = ArtCatalog::Get("Bubble/Happy");
  bubble.angry = ArtCatalog::Get("Bubble/Angry");
  bubble.childRender = &picture;
  client.clientPop = &bubble;
}

// The customer finds its figure when it is made, so the figure comes first.
void BuildClient(engine::GameObject& root, const ClientTemplates::Look& look) {
  engine::GameObject& figure = root.AddChild(Client::kRenderName);
  AddSprite(figure, ArtCatalog::Customer(look.figure), kFigureLayer, 0);
  root.AddComponent<engine::Animator>().SetFigure(&figure);
  root.AddComponent<engine::NavAgent>();
  Client& client = root.AddComponent<Client>();
  client.chance = look.chance;
  client.eatChance = look.eatChance;
  client.drinkChance = look.drinkChance;
  BuildPop(figure, client);
}

void BuildMoneyPopup(engine::GameObject& root) {
  engine::GameObject& icon = root.AddChild("icon");
  icon.transform().SetLocalPosition({-0.3f, 0, 0});
  engine::GameObject& text = root.AddChild("text");
  text.transform().SetLocalPosition({-0.05f, 0, 0});
  auto& label = text.AddComponent<engine::TextRenderer>("", ClientTemplates::kMoneyTextSize);
  label.SetAlignment(engine::TextAlignment::Left);
  label.SetBold(true);
  label.SetColor(kLabelColour);
  label.SetOutlineColor(kLabelOutline);
  label.SetSortingLayerName(kLabelLayer);
  label.SetSortingOrder(kLabelOrder);
  ClientMoneyPopup& popup = root.AddComponent<ClientMoneyPopup>();
  popup.icon = &AddSprite(icon, "Money/Coin", kLabelLayer, kLabelOrder);
  popup.text = &label;
}

void BuildTipPile(engine::GameObject& root) {
  AddSprite(root, "Money/Pile", kTipPileLayer, 0);
  root.AddComponent<engine::CircleCollider2D>(ClientTemplates::kTipPileTapRadius);
  root.AddComponent<Money>();
}

}  // namespace

std::span<const ClientTemplates::Look> ClientTemplates::Looks() { return kLooks; }

std::vector<std::string> ClientTemplates::ClientPaths() {
  std::vector<std::string> paths;
  for (const Look& look : kLooks) paths.push_back(std::string(kClientFolder) + std::string(look.name));
  return paths;
}

void ClientTemplates::Register(engine::PrefabRegistry& prefabs) {
  for (const Look& look : kLooks)
    prefabs.Register(std::string(kClientFolder) + std::string(look.name),
                     [&look](engine::GameObject& root) { BuildClient(root, look); });
  prefabs.Register(std::string(Client::kMoneyPopupResource), BuildMoneyPopup);
  prefabs.Register(std::string(Client::kTipPileResource), BuildTipPile);
}

}  // namespace game
