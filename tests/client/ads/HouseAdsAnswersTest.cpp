// House ads against servers that answer badly, and the ads module's house-ad paths.
#include <gtest/gtest.h>

#include "client/ads/OrvoAdDialog.h"
#include "engine/ui/UIModule.h"
#include "support/FaultServer.h"
#include "support/HouseAdsFixture.h"
#include "ui/ModMenu.h"

namespace {

using GameClient::OrvoAdInfo;
using GameClient::OrvoAds;
using testsupport::FaultServer;

// A well-formed answer with type 2, which the tests expect to read as a View ad. The empty image
// address leaves no picture to fetch.
constexpr const char* kAd = R"({"code": 1, "data": {"id": 7, "type": 2, "url": "https://example.com/t", "img": ""}, "msg": ""})";

// What one fetch reported. The done flag separates "not answered yet" from "answered with a
// failure".
struct Outcome {
  bool done = false, ok = false;
  std::string error;
};

class HouseAdsAnswersTest : public test::HouseAdsFixture {
 protected:
  // A server that answers its first request with body (one per request: the fault server
  // answers once on a connection), made the house-ad service's address.
  FaultServer& Serve(const std::string& body) {
    // Servers are added and none is removed, so an earlier one still lives while a late request
    // may be using it.
    _servers.push_back(std::make_unique<FaultServer>(FaultServer::Mode::Answer, body));
    auto layer = foundation::JObject::New();
    layer->Add("OrvoAdURL", _servers.back()->Url());
    // The address goes in as a configuration layer on the running client, so the next request goes
    // to the new server without a restart.
    GameClient::Client::Ins()->Config->UpdateThirdConfig(layer);
    return *_servers.back();
  }
  // Runs frames until the callback has fired, so the local outcome it captures by reference is
  // still alive when it is written.
  Outcome Fetch(OrvoAds& ads) {
    Outcome outcome;
    ads.GetAd([&outcome](bool ok, const std::shared_ptr<OrvoAdInfo>&, const std::string& error) {
      outcome = {true, ok, error};
    });
    EXPECT_TRUE(Until([&] { return outcome.done; }));
    return outcome;
  }

 private:
  std::vector<std::unique_ptr<FaultServer>> _servers;
};

TEST_F(HouseAdsAnswersTest, ABadAnswerIsAFailureWithItsTextAndKeepsTheHeldAd) {
  // The malformed bodies must all end in the same fixed text. A refusal by the service must pass
  // on the service's own message. For wrong types inside valid JSON only some text is required.
  struct Case {
    std::string body;
    std::string error;  // empty: any text
  };
  const std::vector<Case> cases = {
      {"not json at all", OrvoAds::kEmptyAnswer},
      {"[1, 2]", OrvoAds::kEmptyAnswer},
      {R"({"code": 1, "data": {"id": 7, "ty)", OrvoAds::kEmptyAnswer},  // cut off
      {R"({"code": 0, "data": null, "msg": "no ads today"})", "no ads today"},
      {R"({"code": "1", "data": {}})", ""},
      {R"({"code": 1, "data": {"id": "seven", "type": 1, "url": "", "img": ""}})", ""},
      {R"({"code": 1, "data": {"id": 7, "type": 3, "url": "", "img": ""}})", ""},
      {R"({"code": 1, "data": "an ad"})", ""},
  };
  FaultServer good(FaultServer::Mode::Answer, kAd);
  StartTV(good.Url());
  ASSERT_TRUE(Until([&] { return Ads().OrvoAdInfo() != nullptr; }));
  // Held as a shared pointer so the later comparison is by identity: even an equal ad, newly
  // built, would count as replaced.
  const std::shared_ptr<OrvoAdInfo> held = Ads().OrvoAdInfo();
  EXPECT_EQ(held->ADType, GameClient::OrvoAdType::View);
  for (const Case& c : cases) {
    // A new server for each case, because the one before has used up its single answer.
    Serve(c.body);
    const Outcome outcome = Fetch(*Ads().orvoAds());
    EXPECT_FALSE(outcome.ok) << c.body;
    EXPECT_FALSE(outcome.error.empty()) << c.body;
    if (!c.error.empty()) {
      EXPECT_EQ(outcome.error, c.error) << c.body;
    }
    EXPECT_EQ(Ads().OrvoAdInfo(), held) << c.body;
  }
}

TEST_F(HouseAdsAnswersTest, AClaimAnsweredFalseReportsFalseAndTheDialogStaysOpen) {
  FaultServer server(FaultServer::Mode::Answer, kAd);
  StartTV(server.Url());
  ASSERT_TRUE(Until([&] { return Ads().OrvoAdInfo() != nullptr; }));
  // The first server spent its answer on the ad, so the claim needs one of its own.
  Serve(R"({"code": 1, "data": {"reward": false}, "msg": ""})");

  std::vector<bool> rewards;
  GameClient::OrvoAdDialog::Show([&rewards](bool rewarded) { rewards.push_back(rewarded); });
  engine::UIModule& menu = ui::ModMenu::Of(world);
  auto* dialog = menu.Find(GameClient::OrvoAdDialog::kPath)->GetComponent<GameClient::OrvoAdDialog>();
  // The dialog and the blocker beneath it make two entries on the menu.
  ASSERT_EQ(menu.depth(), 2u);
  // Type 2 is a View ad, so the view part shows and the install part does not.
  EXPECT_TRUE(dialog->goView->activeSelf());
  EXPECT_FALSE(dialog->goInstall->activeSelf());
  dialog->OnRewardClick();
  ASSERT_TRUE(Until([&] { return !rewards.empty(); }));
  EXPECT_EQ(rewards, std::vector<bool>{false});
  EXPECT_EQ(menu.depth(), 2u);

  // Claimed now: a second press tells so without asking the service.
  dialog->OnRewardClick();
  // A few frames give a wrongly repeated claim the chance to report before the count is checked.
  Frames(5);
  EXPECT_EQ(TipText(), OrvoAdInfo::kAlreadyRewarded);
  EXPECT_EQ(rewards.size(), 1u);

  // The close button closes both and fetches the next ad.
  const auto before = Ads().OrvoAdInfo();
  // Served before the close, since closing starts the next fetch. The body is the same as before,
  // so only the pointer can tell that a new ad arrived.
  Serve(kAd);
  dialog->OnBackClick();
  EXPECT_EQ(menu.depth(), 0u);
  EXPECT_TRUE(Until([&] { return Ads().OrvoAdInfo() != before; }));
}

TEST_F(HouseAdsAnswersTest, ShowOrvoAdOutsideTelevisionModeDoesNothing) {
  FaultServer server(FaultServer::Mode::Answer, kAd);
  // The second argument starts the client outside television mode; no house-ad service object is
  // then created.
  StartTV(server.Url(), false);
  bool called = false;
  Ads().ShowOrvoAd([&called](bool) { called = true; });
  // Thirty frames, so that a late callback would be noticed too.
  Frames(30);
  EXPECT_FALSE(called);
  EXPECT_EQ(Ads().orvoAds(), nullptr);
  EXPECT_EQ(ui::ModMenu::Of(world).depth(), 0u);
}

TEST_F(HouseAdsAnswersTest, ShowOrvoAdFetchesAFreshAdWhenTheHeldOneWasRewarded) {
  FaultServer server(FaultServer::Mode::Answer, kAd);
  StartTV(server.Url());
  ASSERT_TRUE(Until([&] { return Ads().OrvoAdInfo() != nullptr; }));
  const std::shared_ptr<OrvoAdInfo> old = Ads().OrvoAdInfo();
  // Set by hand to stand for a claimed reward without going through the service.
  old->IsRewarded = true;
  Serve(kAd);
  // A null callback is accepted here; the dialog still opens once the ad arrives.
  Ads().ShowOrvoAd(nullptr);
  EXPECT_EQ(ui::ModMenu::Of(world).depth(), 0u);  // not before the new ad is there
  ASSERT_TRUE(Until([&] { return ui::ModMenu::Of(world).depth() == 2u; }));
  EXPECT_NE(Ads().OrvoAdInfo(), old);
  EXPECT_FALSE(Ads().OrvoAdInfo()->IsRewarded);
}

TEST_F(HouseAdsAnswersTest, AFailedFetchForTheDialogShowsItsTextAndReportsFalse) {
  // The start's own fetch is refused as well, so no ad is held when the dialog is asked for.
  FaultServer server(FaultServer::Mode::Answer, R"({"code": 0, "msg": "no ads today"})");
  StartTV(server.Url());
  Frames(5);
  Serve(R"({"code": 0, "msg": "no ads today"})");
  // Optional, so that "never called" and "called with false" stay apart.
  std::optional<bool> reward;
  Ads().ShowOrvoAd([&reward](bool rewarded) { reward = rewarded; });
  ASSERT_TRUE(Until([&] { return reward.has_value(); }));
  EXPECT_FALSE(*reward);
  EXPECT_EQ(TipText(), "no ads today");
}

TEST_F(HouseAdsAnswersTest, ALinkThatIsNotHttpIsNeverEncoded) {
  // The raw string needs its own delimiter, j, because the link contains a closing bracket
  // followed by a quote, which would end a plain raw string early.
  auto ad = OrvoAdInfo::FromJson(foundation::JToken::Parse(R"j({"id": 3, "type": 1, "url": "javascript:alert(1)", "img": ""})j"));
  // A picture is supplied so that the link alone decides. The same ad gets its code as soon as the
  // link is an https one.
  ad->ADTexture = std::make_shared<engine::Image>(2, 2);
  ad->MergeQRCode();
  EXPECT_EQ(ad->QRCodeTexture, nullptr);
  ad->ADUrl = "https://example.com/ok";
  ad->MergeQRCode();
  EXPECT_NE(ad->QRCodeTexture, nullptr);
}

}  // namespace
