/*
 * Places two buttons on a canvas of their own and wires each to one kind of ad. The rewarded video
 * goes straight to the shared video service, while the house ad goes through the platform client
 * and is refused with a tip unless television mode is on. Nothing is kept between clicks.
 */
#include "app/AdTrial.h"

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/ads/AdsModule.h"
#include "client/ads/RewardedVideoAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "ui/main/MainScreen.h"
#include "ui/widgets/CommonTip.h"
#include "ui/widgets/UIStyle.h"

namespace app {

void AdTrial::Build(engine::World& world) {
  engine::GameObject& root = world.CreateObject("AdTrial");
  auto& canvas = root.AddComponent<engine::UICanvas>();
  canvas.SetSortingOrder(90);  // under the dialogs
  // Drawn over the main screen but one focus layer with it, so a remote reaches both.
  canvas.SetFocusGroup(ui::MainScreen::kSortingOrder);
  root.AddComponent<engine::RectTransform>().SetStretch();
  engine::Button& video = ui::UIStyle::Button(root, "Video", "Video", {0, 0}, {260, 100}, ui::UIStyle::kBlue);
  video.gameObject().GetComponent<engine::RectTransform>()->SetPlaced({0, 1}, {160, -260}, {260, 100});
  video.OnClick().Subscribe([] {
    GameClient::RewardedVideoAds::Shared()->Play("试玩", [] { ui::CommonTip::Show("Reward earned!"); });
  }).Release();
  engine::Button& house = ui::UIStyle::Button(root, "HouseAd", "House ad", {0, 0}, {260, 100}, ui::UIStyle::kGreen);
  // Both buttons share anchor and size, so their x offsets of 160 and 440 lie 280 apart and leave
  // a gap of 20 between the 260-wide buttons.
  house.gameObject().GetComponent<engine::RectTransform>()->SetPlaced({0, 1}, {440, -260}, {260, 100});
  house.OnClick().Subscribe([] {
    // Looked up at each click, not at build time, so a client or configuration that arrives after
    // the buttons are built still counts.
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client || !client->Ads || !client->Config || !client->Config->TVMode) {
      ui::CommonTip::Show("House ads need television mode (--tv)");
      return;
    }
    client->Ads->ShowOrvoAd([](bool rewarded) { ui::CommonTip::Show(rewarded ? "House-ad reward claimed!" : "No reward"); });
  }).Release();
}

}  // namespace app
