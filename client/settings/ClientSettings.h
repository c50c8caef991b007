// The settings widgets' platform, over the live platform client: its configuration and
// change notice, the ads module's interstitial, and the host for the feedback page (in
// television mode as a QR code), more games and the social network. Every call looks the
// client up anew, so one instance serves across restarts; with no client it answers as
// the base does.
#pragma once

#include "ui/settings/SettingsPlatform.h"

namespace GameClient {

class ClientSettings : public ui::SettingsPlatform {
 public:
  bool SupportFeedback() const override;
  bool SupportMoreGame() const override;
  std::string Version() const override;
  float SettingAdRate() const override;
  engine::Subscription OnConfigChange(std::function<void()> onChange) override;

  void ShowInter(std::function<void()> start, std::function<void()> finish) override;
  void OpenFeedback() override;
  void MoreGame() override;
  void ConnectSNS(std::string_view network) override;
};

}  // namespace GameClient
