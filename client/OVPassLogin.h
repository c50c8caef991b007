// The client of the maker's account service (paths under "/ucenter/user/", form posts
// through the request queue with a 20-second time-out, answers {"code", "msg", "data"}).
//
// For the automatic login the user name and the last login token are kept in the
// encrypted store, never the password: the service hands out a new token with every
// login, and "login_with_token" trades it for the next one. Account traffic goes over
// https, or plain http to a loopback address only. No log line carries a password or a
// token. The base address is the services' (PexaCenter::BaseAddress).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/WebRequest.h"
#include "foundation/json/Json.h"

namespace GameClient {

class OVPassLogin {
 public:
  using LoginCallback = std::function<void(foundation::JRef<foundation::JObject>)>;

  static constexpr const char* OVPASS_NAME = "orvo";
  static constexpr const char* OVPASS_APPID = "OVPass_AppID";
  static constexpr const char* OVPASS_VERSION = "1000000";
  static constexpr const char* OVPASS_USERNAME = "OVPass_Username";
  static constexpr const char* OVPASS_PASSWORD = "OVPass_Password";
  static constexpr const char* OVPASS_TOKEN = "OVPass_Token";
  static constexpr const char* OVPASS_USERAGREE = "OVPass_UserAgree";
  static constexpr const char* TERMS_URL = "/ucenter/user/license.html";
  static constexpr const char* PRIVACY_URL = "/ucenter/user/privacy.html";
  static constexpr const char* RESET_URL = "/ucenter/user/reset_password.html";
  static constexpr const char* USER_CENTER_URL = "/user/my.html?data=";
  static constexpr const char* LoginTip = "本游戏适合年满6周岁以上的用户使用，请合理控制游戏时间";
  static constexpr double kTimeoutSeconds = 20;

  static void SetAppID(std::string appID);
  static const std::string& AppID();
  static const std::string& OpenID();
  static const std::string& Token();
  static bool isBindCard();

  // The store's values; the user name and agreement as the design keeps them, and the
  // token in place of the password.
  static std::string Username();
  static void SetUsername(std::string_view name);
  static std::string StoredToken();
  static void SetStoredToken(std::string_view token);
  static bool UserAgree();
  static void SetUserAgree(bool agree);
  // Forgets the stored login (a logout, or a token the service refused).
  static void ForgetLogin();
  // Blanks a password an earlier build kept in the store; true when there was one.
  static bool DropStoredPassword();

  static void QuickLogin(LoginCallback cb);
  static void Login(const std::string& username, const std::string& password, LoginCallback cb);
  static void Register(const std::string& username, const std::string& password, LoginCallback cb);
  // With a stored user name and token, logs in with the token; otherwise cb(null) at once.
  static void AutoLogin(LoginCallback cb);
  static void BindCard(const std::string& cardName, const std::string& cardID, std::function<void(bool)> cb);

  static std::string FindPassword();
  static std::string UserAgreement();
  static std::string PrivacyPolicy();
  // The user-centre address, with its data part.
  static std::string UserCenterAddress();
  static void OpenUserCenter();

  // The login data from an answer, or null (after the tip) for an error or a refusal.
  static foundation::JRef<foundation::JObject> RequestCallback(const std::string& error, const std::string& result);

  // The account service's address, or "" (with a reason) when it has none or it would go
  // in the clear over a network.
  static std::string BaseAddress(std::string* why = nullptr);
  static bool IsLoopback(std::string_view url);
  // The answer text with its "token" and "password" values hidden, for the log.
  static std::string Redacted(std::string_view answer);
  // Forgets the in-memory login (tests).
  static void Reset();

 private:
  static void Post(const char* operation, const char* path, const engine::WebForm& form, const std::string& logLine,
                   std::function<void(const std::string&, const std::string&)> cb);
  static void PostLogin(const char* operation, const char* path, const engine::WebForm& form, const std::string& logLine,
                        LoginCallback cb);
  static engine::WebForm DeviceFields();
};

}  // namespace GameClient
