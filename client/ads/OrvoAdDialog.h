// The house-ad dialog of television mode: the ad's image and the QR code of its link, the
// hint for an install or a look, the reward button and a close button that appears only
// after 3 seconds. Shown over the interface stack above the blocker "UI/AlphaBGBlock";
// when it closes the ads module fetches the next ad.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/ui/IUINotices.h"

namespace engine {
class Button;
class GameObject;
class UIImage;
class World;
}  // namespace engine

namespace GameClient {

class OrvoAdInfo;

class OrvoAdDialog : public engine::Component, public engine::IUINotices {
 public:
  static constexpr const char* kPath = "UI/OrvoAdDialog";
  static constexpr const char* kBlockerPath = "UI/AlphaBGBlock";
  static constexpr double kCloseAfterSeconds = 3;

  // Opens the dialog over ModMenu when the ads module holds an ad and it is not open yet
  // (nothing otherwise).
  static void Show(std::function<void(bool)> onReward);
  // Registers the two templates in the world unless done already.
  static void Register(engine::World& world);
  static void Build(engine::GameObject& root);
  static void BuildBlocker(engine::GameObject& root);

  engine::Ref<engine::UIImage> img;
  engine::Ref<engine::UIImage> QRCode;
  engine::Ref<engine::GameObject> btnBack;
  engine::Ref<engine::GameObject> goInstall;
  engine::Ref<engine::GameObject> goView;
  engine::Ref<engine::Button> btnReward;
  std::shared_ptr<OrvoAdInfo> info;
  std::function<void(bool)> onReward;

  void OnShow(const engine::UIArgs& args) override;
  void OnClose() override;
  void OnRewardClick();
  void OnBackClick();

 protected:
  void Update() override;

 private:
  void Listen();
  void ShowPictures();
  void CloseDialog();

  double _shownAt = 0;
  bool _closeShown = false;
  engine::Subscription _rewardClick;
  engine::Subscription _backClick;
};

}  // namespace GameClient
