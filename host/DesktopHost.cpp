/*
 * Serves the game's Android bridge from a desktop process. The constructor fills one shared
 * instance with methods, and RegisterIn then publishes the activity and native classes through
 * which the game reaches it: getFunc turns an operation ID into a method name, getInstance hands
 * out the object to call it on. A result comes back as the return value or, for operations given a
 * callback ID, as JSON through the object from setCallback, which has to be set first. Many
 * closures hold a raw this, so the host must outlive them at one address.
 */
#include "host/DesktopHost.h"

#include <array>
#include <chrono>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopShell.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/java/JavaDouble.h"
#include "engine/platform/java/JavaException.h"
#include "engine/platform/java/JavaHashMap.h"
#include "host/DeviceIdentity.h"
#include "host/HostReply.h"

namespace host {
namespace {

using engine::JavaArgs;
using engine::JavaValue;
using foundation::JObject;
using foundation::JRef;

// The host's side of the operation table: the game asks by ID, the host names the method.
// Method names are the host's choice; the instance getter is the one that differs.
constexpr std::array<std::pair<std::int32_t, const char*>, 44> kMethods = {{
    {0, DesktopHost::kInstanceMethod}, {1, "setCallback"},  {2, "reportEvent"},   {3, "getChannelName"},
    {4, "getPkgType"},    {5, "getDeviceID"},    {6, "getDeviceInfo"},   {10, "init"},
    {11, "login"},        {12, "logout"},        {13, "order"},          {15, "openUserCenter"},
    {16, "quit"},         {17, "openWebView"},   {18, "review"},         {19, "moreGame"},
    {20, "initAds"},      {21, "isVideoAdsReady"}, {22, "showVideoAds"}, {23, "showInterAds"},
    {24, "showBannerAds"}, {25, "hideBannerAds"}, {26, "showNativeAds"}, {27, "hideNativeAds"},
    {28, "showFloatAds"}, {29, "hideFloatAds"},  {30, "initLeaderboard"}, {31, "showLeaderboard"},
    {32, "reportLeaderboard"}, {33, "share"},    {34, "vibrator"},       {35, "connectSNS"},
    {36, "localNotification"}, {37, "cleanNotification"}, {38, "updatePrice"}, {39, "home"},
    {41, "showBoxAds"},   {42, "hideBoxAds"},    {43, "cameraScan"},     {44, "savePhoto"},
    {45, "checkCloudArchive"}, {46, "uploadCloudArchive"}, {47, "downloadCloudArchive"}, {-1, ""},
}};

JavaValue Nothing() { return JavaValue(); }

// getV, on the activity and on the native class: 2 names the native class, 3 the
// interface the game's callback object implements.
JavaValue HostValue(const JavaArgs& args) {
  engine::JavaMethods::ExpectCount(args, 1, "getV");
  switch (args[0].AsInt()) {
    case 2: return JavaValue::String(DesktopHost::kNativeClass);
    case 3: return JavaValue::String(DesktopHost::kCallbackInterface);
    default: return JavaValue();
  }
}

// A reported parameter as the analytics line keeps it: a string, or a boxed double's number.
JRef<foundation::JToken> ParameterValue(const JavaValue& value) {
  if (value.kind() == JavaValue::Kind::String) return foundation::JToken::Create(value.AsString());
  if (const std::optional<double> number = engine::JavaDouble::From(value)) return foundation::JToken::Create(*number);
  return foundation::JToken::Create(nullptr);
}

}  // namespace

// The analytics, archive and photo members are built from _settings and _folders, not from the
// parameters, which have been moved from by then; those two must stay declared ahead of them in
// the class.
DesktopHost::DesktopHost(HostSettings settings, HostHooks hooks, HostFolders folders, UrlOpener::Launcher launcher)
    : _settings(std::move(settings)),
      _hooks(std::move(hooks)),
      _folders(std::move(folders)),
      _analytics(_folders.data, _settings.AnalyticsMaxBytes),
      _archive(_folders.archive),
      _photos(_folders.pictures),
      _browser(std::move(launcher)),
      _instance(std::make_shared<engine::BasicJavaObject>(kNativeClass)) {
  // These two hooks get defaults here because home and Share call them without a test. The quit,
  // restartWith and nowMillis hooks may stay empty and are tested where they are used.
  if (!_hooks.minimise) _hooks.minimise = [] { return engine::DesktopShell::MinimizeWindow(); };
  if (!_hooks.setClipboard) _hooks.setClipboard = [](std::string_view text) { return engine::DesktopShell::SetClipboardText(text); };
  DefineCalls();
  DefinePlatform();
  DefinePages();
  DefineAds();
  DefineUnavailable();
  DefineArchive();
}

// Searches the table in turn: 12 gives "logout", while 7 is not listed and gives an empty string.
// The test for known >= 0 keeps the closing {-1, ""} entry from counting as a match.
std::string DesktopHost::MethodName(std::int32_t id) {
  for (const auto& [known, method] : kMethods)
    if (known == id && known >= 0) return method;
  return {};
}

// The application ID is stored first, since it names the activity class ("a.b" gives
// "a.b.AppActivity") and goes into the device ID. Until this has run, DeviceID works with an empty
// application ID.
void DesktopHost::RegisterIn(engine::InProcessJava& runtime, std::string_view applicationId) {
  _applicationId = std::string(applicationId);
  auto activity = std::make_shared<engine::BasicJavaClass>(_applicationId + ".AppActivity");
  DefineActivity(*activity);
  auto native = std::make_shared<engine::BasicJavaClass>(kNativeClass);
  DefineNative(*native);
  runtime.Register(std::move(activity));
  runtime.Register(std::move(native));
}

void DesktopHost::DefineActivity(engine::BasicJavaClass& activity) {
  activity.statics().Define("loadAll", [this](const JavaArgs&) {
    ++_loadAllCalls;
    return Nothing();
  });
  activity.statics().Define("getV", &HostValue);
}

void DesktopHost::DefineNative(engine::BasicJavaClass& native) {
  native.statics().Define("getFunc", [](const JavaArgs& args) {
    engine::JavaMethods::ExpectCount(args, 1, "getFunc");
    const std::string name = MethodName(args[0].AsInt());
    return name.empty() ? Nothing() : JavaValue::String(name);
  });
  native.statics().Define("getV", &HostValue);
  native.statics().Define(kInstanceMethod, [this](const JavaArgs&) { return JavaValue::Object(_instance); });
}

// Puts a count check in front of the body, so bodies can index args up to count without checking
// again. The closure keeps the bare method pointer, not a copy of the text: pass a string literal
// or something else that outlives the instance.
void DesktopHost::Define(const char* method, std::size_t count, std::function<JavaValue(const JavaArgs&)> body) {
  _instance->methods().Define(method, [method, count, body = std::move(body)](const JavaArgs& args) {
    engine::JavaMethods::ExpectCount(args, count, method);
    return body(args);
  });
}

// A negative ID means the caller wants no answer, and this test comes first so that such a call
// logs no warning even with no callback set. The content travels as JSON text in the second
// argument of onCallback.
void DesktopHost::Reply(std::int32_t id, const JObject& content) {
  if (id < 0) return;
  if (!_callback) {
    engine::Log::Warning("the host has no callback object to answer callback ", id, " with");
    return;
  }
  _callback->Call("onCallback", {JavaValue::Int(id), JavaValue::String(content.ToString())});
}

void DesktopHost::RaiseEvent(std::string_view event, const JObject& content) {
  if (!_callback) return;
  _callback->Call("onEvent", {JavaValue::String(std::string(event)), JavaValue::String(content.ToString())});
}

// The hook wins when it is set. The fallback is system_clock because the value has to be Unix
// time: it stamps analytics lines and, in seconds, names the store kept aside.
std::int64_t DesktopHost::NowMillis() const {
  if (_hooks.nowMillis) return _hooks.nowMillis();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string DesktopHost::DeviceID() const {
  return DeviceIdentity::DeviceID(engine::Application::MachineId(), _applicationId);
}

// --- the bridge itself: the callback object, initialisation, device facts, analytics, login
void DesktopHost::DefineCalls() {
  Define("setCallback", 1, [this](const JavaArgs& args) {
    _callback = args[0].IsNull() ? nullptr : args[0].AsObject();
    return Nothing();
  });
  Define("init", 1, [this](const JavaArgs& args) {
    ++_initCalls;
    // The callback ID has no fixed place: it is the first argument here, in cameraScan and in
    // savePhoto, the second in login, order, connectSNS and the archive calls, and the third in
    // showVideoAds and showInterAds.
    Reply(args[0].AsInt(), *InitReply());
    return Nothing();
  });
  Define("getDeviceID", 0, [this](const JavaArgs&) { return JavaValue::String(DeviceID()); });
  Define("getDeviceInfo", 0, [](const JavaArgs&) { return JavaValue::String(DeviceIdentity::DeviceInfo()->ToString()); });
  Define("getChannelName", 0, [this](const JavaArgs&) { return JavaValue::String(_settings.ChannelName); });
  Define("getPkgType", 0, [this](const JavaArgs&) { return JavaValue::String(_settings.PkgType); });
  Define("reportEvent", 2, [this](const JavaArgs& args) {
    ReportEvent(args[0].AsString(), args[1]);
    return Nothing();
  });
  Define("login", 2, [this](const JavaArgs& args) {
    auto reply = HostReply::Success();
    // The login keys are merged into the top level beside Status, whereas init nests them under
    // LoginData. No account is contacted; the data comes from the settings.
    reply->Merge(*InitReply()->Get("LoginData")->OptObject());
    Reply(args[1].AsInt(), *reply);
    return Nothing();
  });
  Define("logout", 0, [this](const JavaArgs&) {
    RaiseEvent("User.Logout", *JObject::New());
    return Nothing();
  });
}

// Works on copies, so the openid added here does not reach _settings. A configured openid is kept;
// otherwise the first eight characters of the device ID are used, for example "desktop-1a2b3c4d",
// which stays the same as long as the machine ID and application ID do.
JRef<JObject> DesktopHost::InitReply() const {
  auto reply = JObject::New();
  reply->Add("Config", _settings.Config->Copy());
  auto login = _settings.LoginData->Copy()->AsObject();
  if (!login->ContainsKey("openid")) login->Add("openid", "desktop-" + DeviceID().substr(0, 8));
  reply->Add("LoginData", login);
  return reply;
}

// Null parameters give an event with an empty object; anything else that is not a HashMap raises a
// Java exception before a line is written.
void DesktopHost::ReportEvent(const std::string& actionId, const JavaValue& parameters) {
  auto params = JObject::New();
  if (const engine::JavaHashMap* map = engine::JavaHashMap::From(parameters)) {
    for (const auto& [key, value] : map->entries()) params->Add(key, ParameterValue(value));
  } else if (!parameters.IsNull()) {
    throw engine::JavaException("reportEvent wants a java.util.HashMap");
  }
  _analytics.Append(actionId, *params, NowMillis());
}

// --- the desktop around the game: quitting, going home, sharing, notifications, prices
void DesktopHost::DefinePlatform() {
  Define("quit", 0, [this](const JavaArgs&) {
    engine::Log::Info("the host ends the game at the player's request");
    if (_hooks.quit) _hooks.quit();
    return Nothing();
  });
  Define("home", 0, [this](const JavaArgs&) {
    if (!_hooks.minimise()) engine::Log::Info("the host has no window to minimise");
    return Nothing();
  });
  Define("share", 3, [this](const JavaArgs& args) {
    Share(args[0].StringOrEmpty(), args[1].StringOrEmpty(), args[2].StringOrEmpty());
    return Nothing();
  });
  Define("localNotification", 4, [](const JavaArgs& args) {
    (void)args[2].AsLong();
    (void)args[3].AsBoolean();
    engine::Log::Info("the desktop shows no notifications; \"", args[0].StringOrEmpty(), "\" was not scheduled");
    return Nothing();
  });
  Define("cleanNotification", 0, [](const JavaArgs&) { return Nothing(); });
  Define("updatePrice", 1, [this](const JavaArgs& args) {
    (void)args[0].StringOrEmpty();
    RaiseEvent("IAP.Update", *JObject::New());  // no store here: no prices to report
    return Nothing();
  });
  Define("order", 2, [this](const JavaArgs& args) {
    Reply(args[1].AsInt(), *HostReply::Unavailable("purchasing"));
    return Nothing();
  });
}

// An empty url or the literal word "MarketURL" selects the link from the settings. A space joins
// text and link only when there is text: "Look" and link L give "Look L", an empty text gives just
// L. If the clipboard cannot be set, the text goes to the log.
void DesktopHost::Share(const std::string& text, const std::string& imagePath, const std::string& url) {
  std::string shared = text;
  const std::string link = url.empty() || url == "MarketURL" ? _settings.MarketURL : url;
  if (!link.empty()) shared += (shared.empty() ? "" : " ") + link;
  if (!imagePath.empty()) engine::Log::Info("the desktop shares no pictures; only the text goes to the clipboard");
  if (_hooks.setClipboard(shared))
    engine::Log::Info("the shared text is on the clipboard");
  else
    engine::Log::Info("there is no clipboard to share to; the text was: ", shared);
}

// --- pages in the system browser
void DesktopHost::DefinePages() {
  Define("openWebView", 1, [this](const JavaArgs& args) {
    OpenPage("the page", args[0].StringOrEmpty());
    return Nothing();
  });
  Define("review", 0, [this](const JavaArgs&) {
    OpenPage("the review page", _settings.ReviewURL);
    return Nothing();
  });
  Define("moreGame", 0, [this](const JavaArgs&) {
    OpenPage("the more-games page", _settings.MoreGameURL);
    return Nothing();
  });
  Define("openUserCenter", 0, [this](const JavaArgs&) {
    OpenPage("the user centre", _settings.UserCenterURL);
    return Nothing();
  });
}

// An empty address is logged under the name in what, and the browser is not asked.
void DesktopHost::OpenPage(std::string_view what, const std::string& url) {
  if (url.empty()) {
    engine::Log::Info("the desktop has no address for ", what);
    return;
  }
  _browser.Open(url);
}

// --- ads: nothing to show until an ad network is wired in
void DesktopHost::DefineAds() {
  Define("initAds", 0, [](const JavaArgs&) { return Nothing(); });
  Define("isVideoAdsReady", 1, [](const JavaArgs& args) {
    (void)args[0].StringOrEmpty();
    return JavaValue::Boolean(false);
  });
  for (const char* show : {"showVideoAds", "showInterAds"})
    Define(show, 3, [this](const JavaArgs& args) {
      (void)args[1].AsInt();
      // Answered at once with a failure, so a game waiting for the ad's callback is not left
      // hanging.
      Reply(args[2].AsInt(), *HostReply::Failure("no fill"));
      return Nothing();
    });
  Define("showBannerAds", 1, [](const JavaArgs&) { return Nothing(); });
  for (const char* show : {"showNativeAds", "showFloatAds", "showBoxAds"})
    Define(show, 2, [](const JavaArgs&) { return Nothing(); });
  for (const char* hide : {"hideBannerAds", "hideNativeAds", "hideFloatAds", "hideBoxAds"})
    Define(hide, 0, [](const JavaArgs&) { return Nothing(); });
}

// --- features a desktop does not have: a reply saying so, or a log line when none is wanted
void DesktopHost::DefineUnavailable() {
  Define("cameraScan", 1, [this](const JavaArgs& args) {
    Reply(args[0].AsInt(), *HostReply::Unavailable("the camera"));
    return Nothing();
  });
  Define("connectSNS", 2, [this](const JavaArgs& args) {
    engine::Log::Info("the desktop connects to no social network (", args[0].StringOrEmpty(), ")");
    Reply(args[1].AsInt(), *HostReply::Unavailable("social networks"));
    return Nothing();
  });
  // Builds a method body that logs its feature. The inner closure copies the pointer, so it does
  // not depend on this local's lifetime, but the text itself must be a literal or live as long as
  // the instance.
  const auto logOnly = [](const char* feature) {
    return [feature](const JavaArgs&) {
      engine::Log::Info(feature, " is not available on the desktop");
      return Nothing();
    };
  };
  Define("initLeaderboard", 0, logOnly("the leaderboard"));
  Define("showLeaderboard", 1, logOnly("the leaderboard"));
  Define("reportLeaderboard", 2, logOnly("the leaderboard"));
  Define("vibrator", 2, logOnly("vibration"));
}

// --- saved games in the chosen folder, and pictures
void DesktopHost::DefineArchive() {
  Define("checkCloudArchive", 2, [this](const JavaArgs& args) {
    Reply(args[1].AsInt(), *_archive.Check(args[0].StringOrEmpty()));
    return Nothing();
  });
  Define("uploadCloudArchive", 2, [this](const JavaArgs& args) {
    // Upload copies the file on disk, so changes made since the last write would be missing from
    // the archive without this flush.
    engine::PreferenceStore::Shared().Flush();
    Reply(args[1].AsInt(), *_archive.Upload(args[0].StringOrEmpty(), _folders.store));
    return Nothing();
  });
  Define("downloadCloudArchive", 2, [this](const JavaArgs& args) {
    DownloadArchive(args[0].StringOrEmpty(), args[1].AsInt());
    return Nothing();
  });
  Define("savePhoto", 3, [this](const JavaArgs& args) {
    Reply(args[0].AsInt(), *_photos.Save(args[1].StringOrEmpty(), args[2].AsBytes()));
    return Nothing();
  });
}

// The reply goes out first; the game then starts again on the imported store, which is
// put in place only once the old game can no longer write to the store it replaces.
void DesktopHost::DownloadArchive(const std::string& fileName, std::int32_t id) {
  std::string verified;
  JRef<JObject> reply = _archive.Download(fileName, verified);
  // Two cases end here without a restart: a failed download, whose error is passed on as it is,
  // and a good one on a host with no restartWith hook, which is turned into a failure so the game
  // does not expect the archive to load.
  if (!reply->Get("Status")->OptBool(false) || !_hooks.restartWith) {
    if (!_hooks.restartWith && reply->Get("Status")->OptBool(false))
      reply = HostReply::Failure("this host cannot restart the game to load an archive");
    Reply(id, *reply);
    return;
  }
  Reply(id, *reply);
  const std::filesystem::path store = _folders.store;
  const std::int64_t seconds = NowMillis() / 1000;
  // The closure owns copies of the path, the time and the bytes and does not use this, because the
  // hook decides when it runs. The time is cut down to whole seconds: 5999 ms becomes 5.
  _hooks.restartWith([store, seconds, bytes = std::move(verified)] {
    engine::PreferenceStore::Shared().Flush();
    // The old store must be closed before Install replaces the file: if it stayed open, a later
    // write from it could overwrite the archive just put in place.
    engine::PreferenceStore::ReplaceShared(nullptr).reset();  // written out and closed
    std::filesystem::path keptAside;
    if (const std::error_code error = CloudArchive::Install(store, bytes, seconds, keptAside))
      engine::Log::Error("the archive could not replace the saved game (", error.message(), "); the old one stays");
    else
      engine::Log::Info("the saved game was replaced by the archive; the old one is kept as ",
                        keptAside.empty() ? std::string("(there was none)") : keptAside.string());
    // Runs after success and failure alike, so the game starts with a shared store again: the
    // imported one, or the old file when Install failed.
    engine::PreferenceStore::ReplaceShared(std::make_unique<engine::PreferenceStore>(store));
  });
}

}  // namespace host
