// The names the platform modules share: store keys, host events and share placeholders.
#pragma once

namespace GameClient {

struct Defines {
  static constexpr const char* SettingUDID = "UDID";
  static constexpr const char* LogoutEvent = "User.Logout";
  static constexpr const char* IAPUpdateEvent = "IAP.Update";
  static constexpr const char* ConfigUpdateEvent = "Config.Update";
  static constexpr const char* ShareAssetsImage = "AssetImage";
  static constexpr const char* ShareMarketUrl = "MarketURL";
};

}  // namespace GameClient
