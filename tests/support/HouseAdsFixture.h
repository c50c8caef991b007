// A platform client in television mode for tests of the house ads: its data directory
// (the image cache) in a scratch folder, the house-ad service at a given address.
#pragma once

#include <string>

#include "client/ClientConfig.h"
#include "client/ads/AdsModule.h"
#include "client/ads/OrvoAdInfo.h"
#include "client/ads/OrvoAds.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/WebRequests.h"
#include "support/ClientFixture.h"
#include "support/ScratchDirectory.h"
#include "support/WebWait.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIText.h"
#include "ui/widgets/CommonTip.h"

namespace test {

class HouseAdsFixture : public ClientFixture {
 protected:
  HouseAdsFixture() : _previousData(engine::DataDirectory::Path()) { engine::DataDirectory::Set(data.Path()); }
  ~HouseAdsFixture() override { engine::DataDirectory::Set(_previousData); }

  GameClient::Client& StartTV(const std::string& address, bool tv = true) {
    GameClient::Client& client = GameClient::Client::Create(world);
    client.Config->TVMode = tv;
    auto layer = foundation::JObject::New();
    layer->Add("OrvoAdURL", address);
    layer->Add("OrvoAppID", "bistro");
    client.Config->UpdateThirdConfig(layer);
    client.Init(nullptr);
    Frames(2);
    return client;
  }
  GameClient::AdsModule& Ads() { return *GameClient::Client::Ins()->Ads; }
  template <typename Condition>
  bool Until(Condition condition) {
    return testsupport::RunFramesUntil(world, condition);
  }
  std::string TipText() {
    ui::CommonTip* tip = ui::CommonTip::Ins();
    return tip && tip->Content() ? tip->Content()->text() : "";
  }

  ScratchDirectory data;

 private:
  std::filesystem::path _previousData;
};

}  // namespace test
