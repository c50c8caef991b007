/*
 * Logs players in to the account service and keeps the outcome in memory and in the encrypted
 * store. The login variants build a form with the device fields and post it, and one function
 * judges their answers: it shows a tip on failure, or saves the token and hands back the login
 * data. All functions share one in-memory state, so the application ID must be set before a
 * request or it goes out empty. Card binding and the user-centre address use the token of the last
 * login.
 */
#include "client/OVPassLogin.h"

#include <exception>
#include <regex>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/HttpManager.h"
#include "client/NativeModule.h"
#include "client/PexaCenter.h"
#include "client/settings/QRCodeDialog.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/WebRequests.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/prefs/PrefsAES.h"
#include "ui/widgets/CommonTip.h"
#include "ui/widgets/WaitTip.h"

namespace GameClient {

using foundation::JObject;
using foundation::JRef;
using foundation::PrefsAES;

namespace {

struct LoginState {
  std::string appID;
  std::string openID;
  std::string token;
  bool bindCard = false;
};

// A function-local static is built on first use, so the state is ready whenever the first caller
// comes.
LoginState& S() {
  static LoginState state;
  return state;
}

// Until the client and its configuration exist, log lines are dropped.
bool Logging() {
  Client* client = Client::Ins();
  return client != nullptr && client->Config && client->Config->Log;
}

void LogLine(const std::string& line) {
  if (Logging()) engine::Log::Info("[OVPass] ", line);
}

// A damaged stored value reads as none: the player logs in by hand again.
std::string Stored(const char* key) {
  try {
    return PrefsAES::GetString(key, "");
  } catch (const std::exception& e) {
    engine::Log::Warning("[OVPass] the stored ", key, " is unreadable (", e.what(), "); it is not used");
    return "";
  }
}

void Tip(std::string_view text) { ui::CommonTip::Show(text); }

}  // namespace

void OVPassLogin::SetAppID(std::string appID) { S().appID = std::move(appID); }
const std::string& OVPassLogin::AppID() { return S().appID; }
const std::string& OVPassLogin::OpenID() { return S().openID; }
const std::string& OVPassLogin::Token() { return S().token; }
bool OVPassLogin::isBindCard() { return S().bindCard; }
void OVPassLogin::Reset() { S() = LoginState{}; }

std::string OVPassLogin::Username() { return Stored(OVPASS_USERNAME); }
void OVPassLogin::SetUsername(std::string_view name) { PrefsAES::SetString(OVPASS_USERNAME, name); }
std::string OVPassLogin::StoredToken() { return Stored(OVPASS_TOKEN); }
void OVPassLogin::SetStoredToken(std::string_view token) { PrefsAES::SetString(OVPASS_TOKEN, token); }
// Only the exact text "True" counts as agreement; a missing or unreadable value reads as not
// agreed.
bool OVPassLogin::UserAgree() { return Stored(OVPASS_USERAGREE) == "True"; }
void OVPassLogin::SetUserAgree(bool agree) { PrefsAES::SetString(OVPASS_USERAGREE, agree ? "True" : "False"); }

// The user name stays stored. An empty token alone is enough to make AutoLogin stop before sending
// anything.
void OVPassLogin::ForgetLogin() {
  SetStoredToken("");
  S().token.clear();
}

// After a password has been blanked, the next call finds an empty value and returns false.
bool OVPassLogin::DropStoredPassword() {
  if (Stored(OVPASS_PASSWORD).empty()) return false;
  PrefsAES::SetString(OVPASS_PASSWORD, "");
  return true;
}

bool OVPassLogin::IsLoopback(std::string_view url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return false;
  std::string_view host = url.substr(scheme + 3);
  // The path must go before the search for '@', or an '@' inside the path would be taken for the
  // end of the user part.
  host = host.substr(0, host.find_first_of("/?#"));
  // Without this cut, "localhost:1@host" would shrink to "localhost" at the port step and pass,
  // although the connection goes to "host".
  if (const std::size_t at = host.rfind('@'); at != std::string_view::npos) host = host.substr(at + 1);
  // An IPv6 address contains colons itself, so it has to be settled before the text is cut at the
  // first colon.
  if (host.starts_with("[")) return host.starts_with("[::1]");
  host = host.substr(0, host.find(':'));
  // The whole host must match, so a name that merely begins with "127.0.0.1." is not accepted.
  static const std::regex kLoopbackV4(R"(127\.\d{1,3}\.\d{1,3}\.\d{1,3})");
  return host == "localhost" || std::regex_match(host.begin(), host.end(), kLoopbackV4);
}

std::string OVPassLogin::BaseAddress(std::string* why) {
  // The paths added later begin with a slash, so trailing ones are removed here to avoid doubling
  // them.
  std::string base = PexaCenter::BaseAddress();
  while (!base.empty() && base.back() == '/') base.pop_back();
  std::string reason;
  if (base.empty())
    reason = "no account service address is set";
  else if (!base.starts_with("https://") && !(base.starts_with("http://") && IsLoopback(base)))
    reason = "the account service must be reached over https (plain http only to this machine)";
  // A refused address is returned as empty, so callers need to test only for that. When the
  // address is accepted, the reason handed back is empty.
  if (!reason.empty()) base.clear();
  if (why != nullptr) *why = reason;
  return base;
}

engine::WebForm OVPassLogin::DeviceFields() {
  Client* client = Client::Ins();
  const std::string device = client != nullptr && client->Native != nullptr ? client->Native->GetDeviceID() : "";
  // The order matters: DeviceLine reads these entries as 0, 1 and 2, and UserCenterAddress takes
  // the device from entry 1.
  return {{"appid", S().appID}, {"device", device}, {"version", OVPASS_VERSION}};
}

void OVPassLogin::Post(const char* operation, const char* path, const engine::WebForm& form, const std::string& logLine,
                       std::function<void(const std::string&, const std::string&)> cb) {
  LogLine(std::string(operation) + ": " + logLine);
  std::string why;
  const std::string base = BaseAddress(&why);
  engine::World* world = engine::World::Current();
  // Here the callback runs before Post returns, so callers must be ready for an immediate answer.
  // The error text is not empty, which AutoLogin relies on to tell this case from a refusal. The
  // callback is called unchecked and must not be empty.
  if (base.empty() || world == nullptr) {
    engine::Log::Warning("[OVPass] ", operation, " not sent: ", world == nullptr ? "no world" : why);
    cb(base.empty() ? why : "no world", "");
    return;
  }
  HttpManager::Of(*world).PostForm(base + path, form, kTimeoutSeconds, std::move(cb));
}

void OVPassLogin::PostLogin(const char* operation, const char* path, const engine::WebForm& form,
                            const std::string& logLine, LoginCallback cb) {
  // The answer is processed first, so the new token and open ID are already in place when the
  // caller's callback runs.
  Post(operation, path, form, logLine, [cb = std::move(cb)](const std::string& error, const std::string& result) {
    JRef<JObject> data = RequestCallback(error, result);
    if (cb) cb(data);
  });
}

namespace {

// Takes the result of DeviceFields, not the complete form: in a login form the first two entries
// are the user name and the password, and indexing that would write them to the log.
std::string DeviceLine(const engine::WebForm& fields, const std::string& username) {
  std::string line = "appid=" + fields[0].second + ", device=" + fields[1].second + ", version=" + fields[2].second;
  if (!username.empty()) line += ", username=" + username;
  return line;
}

}  // namespace

// Needs no user name or password; the player is identified to the service by the device fields
// alone.
void OVPassLogin::QuickLogin(LoginCallback cb) {
  const engine::WebForm form = DeviceFields();
  PostLogin("QuickLogin", "/ucenter/user/login_with_visitor", form, DeviceLine(form, ""), std::move(cb));
}

void OVPassLogin::Login(const std::string& username, const std::string& password, LoginCallback cb) {
  engine::WebForm form{{"username", username}, {"pwd", password}};
  const engine::WebForm device = DeviceFields();
  form.insert(form.end(), device.begin(), device.end());
  PostLogin("Login", "/ucenter/user/login_with_username", form, DeviceLine(device, username), std::move(cb));
}

void OVPassLogin::Register(const std::string& username, const std::string& password, LoginCallback cb) {
  engine::WebForm form{{"username", username}, {"pwd", password}};
  const engine::WebForm device = DeviceFields();
  form.insert(form.end(), device.begin(), device.end());
  PostLogin("Register", "/ucenter/user/register_with_username", form, DeviceLine(device, username), std::move(cb));
}

// A refused token (expired, or used elsewhere) is forgotten, so the next start asks again.
void OVPassLogin::AutoLogin(LoginCallback cb) {
  const std::string username = Username();
  const std::string token = StoredToken();
  // Both values are needed. A first start, or one after ForgetLogin, ends here with null and
  // without a request.
  if (username.empty() || token.empty()) {
    if (cb) cb(nullptr);
    return;
  }
  engine::WebForm form{{"token", token}};
  const engine::WebForm device = DeviceFields();
  form.insert(form.end(), device.begin(), device.end());
  Post("AutoLogin", "/ucenter/user/login_with_token", form, DeviceLine(device, username),
       [cb = std::move(cb)](const std::string& error, const std::string& result) {
         JRef<JObject> data = RequestCallback(error, result);
         // Null data with an empty error means the service did answer, but not with success; an
         // answer that is not JSON counts too. On a transport error the token is kept, so a start
         // without a network does not cost the player the stored login.
         if (!data && error.empty()) ForgetLogin();
         if (cb) cb(data);
       });
}

void OVPassLogin::BindCard(const std::string& cardName, const std::string& cardID, std::function<void(bool)> cb) {
  const engine::WebForm form{{"cardname", cardName}, {"cardid", cardID}, {"token", S().token}};
  Post("BindCard", "/ucenter/user/bind_card", form, "cardname=" + cardName + ", cardid=" + cardID,
       [cb = std::move(cb)](const std::string& error, const std::string& result) {
         ui::WaitTip::Hide();
         // Cleared before the answer is judged, so a failed attempt also wipes an earlier success.
         S().bindCard = false;
         if (!error.empty()) {
           LogLine("BindCard Error: " + error);
           Tip(error);
         } else {
           LogLine("BindCard: " + Redacted(result));
           const JRef<JObject> answer = JObject::OptParse(result, JObject::New());
           const JRef<foundation::JToken> code = (*answer)["code"];
           // The code must be the number 0. A missing code, or the string "0", counts as a
           // failure.
           S().bindCard = code->IsNumber() && code->OptInt(-1) == 0;
           if (!S().bindCard) {
             const JRef<foundation::JToken> msg = (*answer)["msg"];
             Tip(msg->IsString() ? msg->AsString() : "实名认证失败");
           }
         }
         if (cb) cb(S().bindCard);
       });
}

// On success this also changes the shared state and the encrypted store, so it must run once for
// each login answer, before anyone reads Token or OpenID. Both kinds of failure return before any
// of that is touched.
JRef<JObject> OVPassLogin::RequestCallback(const std::string& error, const std::string& result) {
  if (!error.empty()) {
    LogLine("RequestCallback: " + error);
    Tip(foundation::LocalizedUtil::T("GAMECLIENT_OVPASSLOGIN_REQUESTCALLBACK_1"));
    return nullptr;
  }
  LogLine("OnLogin: " + Redacted(result));
  JRef<JObject> answer = JObject::OptParse(result, JRef<JObject>());
  if (!answer) {
    engine::Log::Warning("[OVPass] the account service's answer is not a JSON object");
    // An empty object has no code, so the check below turns a malformed answer into an ordinary
    // refusal with the general tip.
    answer = JObject::New();
  }
  const JRef<foundation::JToken> code = (*answer)["code"];
  if (!code->IsNumber() || code->OptInt(-1) != 0) {
    const JRef<foundation::JToken> msg = (*answer)["msg"];
    Tip(msg->IsString() ? msg->AsString() : foundation::LocalizedUtil::T("GAMECLIENT_OVPASSLOGIN_REQUESTCALLBACK"));
    return nullptr;
  }
  JRef<JObject> data = (*answer)["data"]->GetObject();
  if (!data) {
    engine::Log::Warning("[OVPass] a successful login answer has no \"data\" object");
    // The login still counts as successful: the fields below read as empty, and the caller gets an
    // object rather than null.
    data = JObject::New();
  }
  // A value of another type reads as empty, so a numeric "open_id" is not converted to text.
  const auto text = [&](const char* key) { return (*data)[key]->IsString() ? (*data)[key]->AsString() : ""; };
  // The stored name is replaced only when the answer brings one, whereas the open ID, token and
  // card flag are overwritten every time.
  if (const std::string name = text("username"); !name.empty()) SetUsername(name);
  S().openID = text("open_id");
  S().token = text("token");
  S().bindCard = (*data)["id_card"]->IsBool() && (*data)["id_card"]->AsBool();
  if (S().token.empty())
    engine::Log::Warning("[OVPass] the login answer carries no token; the next start will not log in by itself");
  // Stored even when empty, so the token from an earlier login does not linger and get sent at the
  // next start.
  SetStoredToken(S().token);
  JRef<JObject> login = JObject::New();
  // The caller's key is "openid", while the service's answer spells it "open_id".
  login->Add("type", OVPASS_NAME);
  login->Add("appid", S().appID);
  login->Add("openid", S().openID);
  login->Add("token", S().token);
  return login;
}

std::string OVPassLogin::Redacted(std::string_view answer) {
  // Works on its own parse of the text, so masking leaves the data used for the login untouched.
  // Only keys that are present are replaced, and the log still shows whether the answer held a
  // token.
  JRef<JObject> parsed = JObject::OptParse(answer, JRef<JObject>());
  if (!parsed) return engine::Log::Quote(answer);
  if (JRef<JObject> data = (*parsed)["data"]->GetObject()) {
    for (const char* secret : {"token", "password", "pwd"})
      if (data->ContainsKey(secret)) data->Set(secret, foundation::JToken::Create(std::string("***")));
  }
  return parsed->ToString();
}

std::string OVPassLogin::FindPassword() { return BaseAddress() + RESET_URL; }
std::string OVPassLogin::UserAgreement() { return BaseAddress() + TERMS_URL; }
std::string OVPassLogin::PrivacyPolicy() { return BaseAddress() + PRIVACY_URL; }

std::string OVPassLogin::UserCenterAddress() {
  JRef<JObject> data = JObject::New();
  const engine::WebForm device = DeviceFields();
  data->Add("appid", S().appID);
  data->Add("device", device[1].second);
  data->Add("openid", S().openID);
  data->Add("token", S().token);
  data->Add("username", Username());
  data->Add("redirect", false);
  // The JSON is full of quotes, braces and colons, so it is encoded to travel as a single query
  // value.
  return BaseAddress() + USER_CENTER_URL + engine::WebRequests::UrlEncode(data->ToString());
}

// The address is logged without its data part, which holds the token. On a television
// there is no browser to hand: the page is shown as a QR code for the player's phone.
void OVPassLogin::OpenUserCenter() {
  const std::string url = UserCenterAddress();
  LogLine("OpenUserCenter: " + url.substr(0, url.find("?data=")));
  Client* client = Client::Ins();
  // With no usable base the address above is only a path without a host, so nothing is opened.
  if (client == nullptr || client->Native == nullptr || BaseAddress().empty()) return;
  if (client->Config != nullptr && client->Config->TVMode) {
    QRCodeDialog::Show(client->world(), url);
    return;
  }
  client->Native->OpenNativeView(url);
}

}  // namespace GameClient
