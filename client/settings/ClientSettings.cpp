/*
 * Answers the settings panel from the live client's configuration and forwards its requests to the
 * ads module or the native host. The getters go through Config() and fall back to the base class
 * when it gives null. The requests go through AskHost, which runs the given call before returning,
 * so those lambdas may capture locals by reference.
 */
#include "client/settings/ClientSettings.h"

#include <exception>
#include <optional>
#include <utility>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/NativeModule.h"
#include "client/PexaCenter.h"
#include "client/ads/AdsModule.h"
#include "client/settings/QRCodeDialog.h"
#include "engine/core/Log.h"

namespace GameClient {
namespace {

// Null both when there is no client and when the client holds no configuration. The client keeps
// ownership of the result.
ClientConfig* Config() {
  Client* client = Client::Ins();
  return client ? client->Config.get() : nullptr;
}

// A host call that fails is logged; the settings panel stays usable.
template <typename Call>
void AskHost(const char* what, Call call) {
  Client* client = Client::Ins();
  if (!client || !client->Native) {
    engine::Log::Info("settings: no platform client for ", what);
    return;
  }
  // Catches only what is thrown while the call itself runs; a reply that arrives later runs
  // outside this block.
  try {
    call(*client);
  } catch (const std::exception& e) {
    engine::Log::Error("settings: the host failed ", what, ": ", e.what());
  }
}

}  // namespace

bool ClientSettings::SupportFeedback() const { return Config() ? Config()->SupportFeedback : SettingsPlatform::SupportFeedback(); }

bool ClientSettings::SupportMoreGame() const { return Config() ? Config()->SupportMoreGame : SettingsPlatform::SupportMoreGame(); }

std::string ClientSettings::Version() const { return Config() ? Config()->Version : SettingsPlatform::Version(); }

float ClientSettings::SettingAdRate() const { return Config() ? Config()->setting_ad_rate : SettingsPlatform::SettingAdRate(); }

// With no configuration the callback is dropped and the caller gets a default-made subscription.
engine::Subscription ClientSettings::OnConfigChange(std::function<void()> onChange) {
  ClientConfig* config = Config();
  return config ? config->OnChange.Subscribe(std::move(onChange)) : engine::Subscription();
}

// Neither callback runs when the client, its Native or its Ads is absent. Both are moved into the
// reply lambdas, since a reply may come after this method has returned.
void ClientSettings::ShowInter(std::function<void()> start, std::function<void()> finish) {
  AskHost("an interstitial", [&](Client& client) {
    if (!client.Ads) return;
    // The replies' contents are not read.
    client.Ads->ShowInter(
        "", [start = std::move(start)](const foundation::JRef<foundation::JObject>&) { if (start) start(); },
        [finish = std::move(finish)](const foundation::JRef<foundation::JObject>&) { if (finish) finish(); });
  });
}

void ClientSettings::OpenFeedback() {
  ClientConfig* config = Config();
  std::optional<std::string> url = config ? config->FeedbackURL : std::nullopt;
  // An unset and an empty address count alike: a configured "" still leads to the PexaCenter
  // address.
  if (!url || url->empty()) url = PexaCenter::FeedBackURL();
  if (!url || url->empty()) {
    engine::Log::Info("settings: no feedback page while the service platform is offline");
    return;
  }
  AskHost("the feedback page", [&](Client& client) {
    if (client.Config && client.Config->TVMode)
      QRCodeDialog::Show(client.world(), *url);
    else
      client.Native->OpenNativeView(*url);
  });
}

void ClientSettings::MoreGame() {
  AskHost("more games", [](Client& client) { client.Native->MoreGame(); });
}

void ClientSettings::ConnectSNS(std::string_view network) {
  AskHost("a social network", [network](Client& client) { client.Native->ConnectSNS(network, nullptr); });
}

}  // namespace GameClient
