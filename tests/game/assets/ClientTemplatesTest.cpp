/*
 * Registers the customer, money label and tip pile templates in a world's prefab table and checks
 * the objects made from them. Each test looks a template up by path, instantiates it into the
 * fixture's world and then inspects the components and their links. The paths and the table of
 * looks run in parallel, so entry i of one describes entry i of the other.
 */
#include "game/assets/ClientTemplates.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ai/NavAgent.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Client.h"
#include "game/ClientMoneyPopup.h"
#include "game/ClientPop.h"
#include "game/Money.h"
#include "game/art/ArtCatalog.h"

namespace game {
namespace {

class ClientTemplatesTest : public ::testing::Test {
 protected:
  // Registration must come before the first Make, which looks paths up in this table. The world is
  // declared further down but is already built when the constructor body runs.
  ClientTemplatesTest() { ClientTemplates::Register(world.prefabs()); }

  engine::GameObject& Make(std::string_view path) { return world.prefabs().Find(path).Instantiate(world); }

  engine::World world;
};

TEST_F(ClientTemplatesTest, EveryLookIsACustomerWithItsFigureBubbleAndCounts) {
  const auto looks = ClientTemplates::Looks();
  const auto paths = ClientTemplates::ClientPaths();
  // Equal sizes are required before the loop, which uses one index for both lists.
  ASSERT_EQ(paths.size(), looks.size());
  ASSERT_GE(looks.size(), 3u);
  std::set<std::string> figures;
  for (std::size_t i = 0; i < looks.size(); ++i) {
    SCOPED_TRACE(paths[i]);
    Client* client = Make(paths[i]).GetComponent<Client>();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->Chance(), looks[i].chance);
    EXPECT_EQ(client->eatChance, looks[i].eatChance);
    EXPECT_EQ(client->drinkChance, looks[i].drinkChance);
    // Together with the next line this bounds the count: with eatChance 2 and drinkChance 1, for
    // example, chance may be 1, 2 or 3.
    EXPECT_GE(client->chance, 1);
    EXPECT_LE(client->chance, client->eatChance + client->drinkChance);  // every course can be asked for

    // The figure is a separate named object below the customer, so its sprite is looked up there,
    // while the animator sits on the customer itself.
    engine::GameObject* figure = client->gameObject().Find(Client::kRenderName);
    ASSERT_NE(figure, nullptr);
    auto* sprite = figure->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sprite().name, ArtCatalog::Customer(looks[i].figure));
    EXPECT_TRUE(ArtCatalog::Has(sprite->sprite().name));
    // Collected across the loop. The final size check fails if two looks use the same picture.
    figures.insert(sprite->sprite().name);
    EXPECT_NE(client->gameObject().GetComponent<engine::Animator>(), nullptr);
    ASSERT_NE(client->Ai(), nullptr);
    // The speed is read back from both the navigation agent and the customer, so a value kept in
    // only one of them would be noticed.
    client->SetSpeed(2.5f);
    EXPECT_EQ(client->Ai()->speed, 2.5f);
    EXPECT_EQ(client->Speed(), 2.5f);

    ASSERT_TRUE(client->clientPop);
    EXPECT_FALSE(client->clientPop->gameObject().activeSelf());  // hidden until a mood shows
    EXPECT_TRUE(client->clientPop->gameObject().IsChildOf(*figure));  // hidden with the figure
    EXPECT_EQ(client->clientPop->happy.name, "Bubble/Happy");
    EXPECT_EQ(client->clientPop->angry.name, "Bubble/Angry");
    EXPECT_TRUE(client->clientPop->childRender);

    // Hiding the customer must also stop its animator, which is not on the figure object.
    client->SetRenderActive(false);
    EXPECT_FALSE(client->gameObject().GetComponent<engine::Animator>()->enabled());
  }
  EXPECT_EQ(figures.size(), looks.size());  // several looks
}

TEST_F(ClientTemplatesTest, TheMoneyLabelHasItsCoinAndText) {
  auto* popup = Make(Client::kMoneyPopupResource).GetComponent<ClientMoneyPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->icon);
  EXPECT_EQ(popup->icon->sprite().name, "Money/Coin");
  ASSERT_TRUE(popup->text);
  // Icon and text have to share a sorting layer, or other sprites could be drawn between them.
  EXPECT_EQ(popup->text->sortingLayerName(), popup->icon->sortingLayerName());
}

TEST_F(ClientTemplatesTest, TheTipPileCanBeTapped) {
  engine::GameObject& pile = Make(Client::kTipPileResource);
  ASSERT_NE(pile.GetComponent<Money>(), nullptr);
  // The template carries no money of its own; a new pile starts at 0.
  EXPECT_EQ(pile.GetComponent<Money>()->Value, 0);
  ASSERT_NE(pile.GetComponent<engine::SpriteRenderer>(), nullptr);
  EXPECT_EQ(pile.GetComponent<engine::SpriteRenderer>()->sprite().name, "Money/Pile");
  ASSERT_NE(pile.GetComponent<engine::CircleCollider2D>(), nullptr);
  // The pile's own position must lie inside the collider, so an offset that moves the tap area
  // away from the picture's origin fails.
  EXPECT_TRUE(pile.GetComponent<engine::CircleCollider2D>()->OverlapPoint(pile.transform().position().xy()));
}

}  // namespace
}  // namespace game
