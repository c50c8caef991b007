// The settings panel: the music and effects switches (Voice), the language board, the
// feedback button (shown only while the configuration supports feedback, followed live
// through its change notice), more games, the statistics page, full screen (only with a
// desktop window), the social button and the version. It is the template
// "UI/SettingPopup", shown over the current page of ModMenu. However it closes (its close
// control, the Back key), an interstitial is offered with the configuration's
// setting_ad_rate, with the music muted while it shows.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/ui/IUINotices.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace ui {

class SettingPopup : public engine::Component, public engine::IUINotices {
 public:
  static constexpr const char* kPath = "UI/SettingPopup";

  engine::Ref<engine::GameObject> feedBackBtn;

  static void Build(engine::GameObject& root);
  // Overlays the panel on ModMenu.
  static void Show(engine::World& world);

  // Shows the panel (over ModMenu's current page when not shown yet).
  void Open();
  // Closes it (the interstitial offer follows from the close notice).
  void Close();

  // The chance rule of every interstitial: a uniform draw in [0, 1] below rate.
  static bool Draw(float rate);

  void OnClose() override;

 protected:
  void Start() override;

 private:
  void FollowConfig();
  void OfferInterstitial();
  engine::Subscription _config;
};

}  // namespace ui
