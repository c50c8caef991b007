// The game's one entry to advertising. Network ads (banner, interstitials, rewarded
// videos, and the native, float and box ads the host draws inside a rectangle of the
// screen) go to the host through the native bridge, and the host's replies come back to
// the caller. In television mode the module also runs the maker's house ads (OrvoAds),
// shown in OrvoAdDialog with a reward. The game passes "" as the placement everywhere.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "client/BaseModule.h"
#include "client/NativeDelegate.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace GameClient {

class Client;
class OrvoAdInfo;
class OrvoAds;

class AdsModule : public BaseModule {
 public:
  using Callback = NativeDelegate::Callback;

  explicit AdsModule(Client& client);
  ~AdsModule() override;

  // Calls cb first, then asks the host to start its ad networks.
  void Init(std::function<void()> cb) override;
  // Television mode: makes the house-ad client and fetches an ad.
  void Ready() override;
  void Destroy() override {}

  void ShowBanner(std::string_view placement);
  void HideBanner();
  void ShowInter(std::string_view placement, Callback start, Callback finish);
  bool IsVideoReady(std::string_view placement);
  // finish receives an object whose "Status" is true when the reward was earned.
  void ShowVideo(std::string_view placement, Callback start, Callback finish);
  // The rectangle ads; a null rect is logged and nothing is shown.
  void ShowNative(const engine::RectTransform* rect, const engine::Camera* mainCamera, std::string_view placement);
  void HideNative();
  void ShowFloat(const engine::RectTransform* rect, const engine::Camera* mainCamera, std::string_view placement);
  void HideFloat();
  void ShowBox(const engine::RectTransform* rect, const engine::Camera* mainCamera, std::string_view placement);
  void HideBox();

  // Television mode only: the held house ad's dialog (fetching one first when none is held
  // or it was rewarded); onReward gets the claim's result, or false when no ad came.
  void ShowOrvoAd(std::function<void(bool)> onReward);
  // Television mode: fetches the next house ad (the dialog closed).
  void CloseOrvoAd();

  // "left|top|width|height" of the element in fractions of the screen, top measured from
  // the top: through mainCamera's projection when given, else the element's canvas.
  static std::string GetCornerInfo(const engine::RectTransform& rect, const engine::Camera* mainCamera);

  OrvoAds* orvoAds() const { return _orvoAds.get(); }
  std::shared_ptr<GameClient::OrvoAdInfo> OrvoAdInfo() const;
  bool IsOrvoAdReady() const;

 private:
  bool TVMode() const;

  Client& _client;
  std::shared_ptr<OrvoAds> _orvoAds;
};

}  // namespace GameClient
