// The native bridge: the client's first module and the game's only way to the host
// activity. Every operation asks the host, by the operation's fixed ID, for the name of
// the Java method to call on the host instance; replies come back through the callback
// object (AndroidDelegate) to the dispatcher (NativeDelegate). The host found, and the
// device ID, are kept for the whole program (they outlive a restart).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/BaseModule.h"
#include "client/NativeDelegate.h"
#include "engine/platform/java/JavaClass.h"
#include "engine/platform/java/JavaValue.h"
#include "foundation/json/Json.h"

namespace GameClient {

class Client;

class NativeModule : public BaseModule {
 public:
  using Callback = NativeDelegate::Callback;
  using Bytes = std::vector<std::uint8_t>;

  explicit NativeModule(Client& client);
  ~NativeModule() override;

  // The operation names and their IDs, shared with the host; gaps are not filled.
  static const std::map<std::string, std::int32_t, std::less<>>& funcIdMap();

  // Finds the host once per installed Java runtime: the activity class named after the
  // application ID, its loadAll and getV(2) (the native class), then the instance.
  static engine::JavaObjectRef GetJavaIns();
  // The host's method name for an operation, asked anew every time.
  static std::string getFunc(std::string_view name);

  void Init(std::function<void()> cb) override;
  void Ready() override {}
  void Destroy() override {}

  NativeDelegate& Delegate() { return *nativeDelegate; }

  // --- device and package
  std::string GetDeviceID();
  std::string GetChannelName();
  std::string GetPkgType();
  foundation::JRef<foundation::JObject> GetDeviceInfo();
  // --- account, purchases, pages
  void Login(const foundation::JRef<foundation::JObject>& ext, Callback cb);
  void Logout();
  void Order(const foundation::JRef<foundation::JObject>& info, Callback cb);
  void UpdatePrice(const foundation::JRef<foundation::JObject>& info);
  void OpenUserCenter();
  void Quit();
  void Home();
  void ReportEvent(std::string_view actionId, const foundation::JRef<foundation::JObject>& parameters);
  void OpenNativeView(std::string_view url);
  void Review();
  void MoreGame();
  // --- ads
  void InitAds();
  bool IsVideoAdsReady(std::string_view placement);
  void ShowVideoAds(std::string_view placement, Callback start, Callback finish);
  void ShowInterAds(std::string_view placement, Callback start, Callback finish);
  void ShowBannerAds(std::string_view placement);
  void HideBannerAds();
  void ShowNativeAds(std::string_view placement, std::string_view info);
  void HideNativeAds();
  void ShowFloatAds(std::string_view placement, std::string_view info);
  void HideFloatAds();
  void ShowBoxAds(std::string_view placement, std::string_view info);
  void HideBoxAds();
  // --- leaderboards, sharing, device features, notifications
  void InitLeaderboard();
  void ShowLeaderboard(std::string_view id);
  void ReportLeaderboard(std::string_view id, std::string_view score);
  void Share(std::string_view text, std::string_view imagePath, std::string_view url);
  void Vibrator(std::int32_t duration, std::int32_t amplitude);
  void LocalNotification(std::string_view title, std::string_view message, std::int64_t time, bool isRepeatDay);
  void CleanNotification();
  void ConnectSNS(std::string_view snsName, Callback cb);
  void CameraScan(Callback cb);
  void SavePhoto(Callback cb, std::string_view fileName, Bytes image);
  void CheckCloudArchive(std::string_view fileName, Callback cb);
  void UploadCloudArchive(std::string_view fileName, Callback cb);
  void DownloadCloudArchive(std::string_view fileName, Callback cb);
  // --- without the host
  void RequestTracking(const Callback& cb);
  void RegisterEvent(std::string_view evt, NativeDelegate::EventHandler cb);
  void RemoveEvent(std::string_view evt, const NativeDelegate::EventHandler& cb);
  void OnEvent(std::string_view evt, std::string_view content);

 private:
  // GetJavaIns, then getFunc, then the call on the instance.
  static engine::JavaValue Call(std::string_view name, const engine::JavaArgs& args);
  static engine::JavaValue Text(std::string_view text);
  engine::JavaValue CallbackID(Callback cb);
  void OnInitReply(const foundation::JRef<foundation::JObject>& reply, const std::function<void()>& cb);

  Client& _client;
  std::unique_ptr<NativeDelegate> nativeDelegate;
};

}  // namespace GameClient
