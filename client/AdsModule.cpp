/*
 * Passes a banner request to the host through the live client's native module, and silently drops
 * it when either is absent.
 */
#include "client/AdsModule.h"

#include "client/Client.h"
#include "client/NativeModule.h"

namespace GameClient {

void AdsModule::ShowBanner(std::string_view placement) {
  if (Client* client = Client::Ins(); client != nullptr && client->Native != nullptr) client->Native->ShowBannerAds(placement);
}

}  // namespace GameClient
