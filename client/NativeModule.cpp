/*
 * Carries the game's requests to the Java host and its answers back. A public method packs its
 * arguments as Java values; Call then obtains the host's instance, asks the host's class for the
 * method's name by number, and invokes it. Callbacks travel as integer IDs handed out by
 * nativeDelegate, which later matches the host's replies to them. The class, the instance and the
 * device ID sit in one cache shared by every NativeModule. Init has to run before replies are
 * expected, because it gives the host the object to answer through.
 */
#include "client/NativeModule.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "client/AndroidDelegate.h"
#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/Defines.h"
#include "client/LoginModule.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FrameInbox.h"
#include "engine/platform/java/Java.h"
#include "foundation/prefs/PrefsAES.h"

namespace GameClient {
namespace {

using engine::JavaValue;
using foundation::JObject;
using foundation::JRef;

constexpr std::string_view kNoDeviceID = "00000000-0000-0000-0000-000000000000";

// What is known of the host, for as long as the same Java runtime is installed.
struct HostCache {
  // Held weakly, so that the cache does not keep a runtime alive after its owner has let it go.
  std::weak_ptr<engine::JavaRuntime> runtime;
  engine::JavaClassRef nativeClass;
  engine::JavaObjectRef ins;
  std::string deviceID;
};

HostCache& Cache() {
  static HostCache cache;
  const std::shared_ptr<engine::JavaRuntime> installed = engine::Java::Installed();
  // A changed runtime empties the cache, since its references belong to the old one. When no
  // runtime is installed and the old one has expired, both sides are null and compare equal; the
  // second test empties the cache in that case too.
  if (cache.runtime.lock() != installed || !installed) {
    cache = HostCache{};
    cache.runtime = installed;
  }
  return cache;
}

// A null object goes to the host as "{}", so the host receives JSON text either way.
JavaValue Json(const JRef<JObject>& object) {
  return JavaValue::String(object ? object->ToString() : std::string("{}"));
}

}  // namespace

// A dispatcher exists from construction on, so RegisterEvent and CallbackID have one to use even
// before Init.
NativeModule::NativeModule(Client& client) : _client(client), nativeDelegate(std::make_unique<NativeDelegate>(client)) {}

NativeModule::~NativeModule() = default;

const std::map<std::string, std::int32_t, std::less<>>& NativeModule::funcIdMap() {
  // The numbers are the contract with the host's getFunc: changing one here makes the call ask for
  // a different method. They are not contiguous; for example, 14 and 40 are absent.
  static const std::map<std::string, std::int32_t, std::less<>> ids = {
      {"ins", 0},           {"setCallback", 1},        {"reportEvent", 2},      {"getChannelName", 3},
      {"getPkgType", 4},    {"getDeviceID", 5},        {"getDeviceInfo", 6},    {"init", 10},
      {"login", 11},        {"logout", 12},            {"order", 13},           {"openUserCenter", 15},
      {"quit", 16},         {"openWebView", 17},       {"review", 18},          {"moreGame", 19},
      {"initAds", 20},      {"isVideoAdsReady", 21},   {"showVideoAds", 22},    {"showInterAds", 23},
      {"showBannerAds", 24}, {"hideBannerAds", 25},    {"showNativeAds", 26},   {"hideNativeAds", 27},
      {"showFloatAds", 28}, {"hideFloatAds", 29},      {"initLeaderboard", 30}, {"showLeaderboard", 31},
      {"reportLeaderboard", 32}, {"share", 33},        {"vibrator", 34},        {"connectSNS", 35},
      {"localNotification", 36}, {"cleanNotification", 37}, {"updatePrice", 38}, {"home", 39},
      {"showBoxAds", 41},   {"hideBoxAds", 42},        {"cameraScan", 43},      {"savePhoto", 44},
      {"checkCloudArchive", 45}, {"uploadCloudArchive", 46}, {"downloadCloudArchive", 47},
  };
  return ids;
}

// Finds the instance in steps: the activity loads its classes, getV(2) names the native class, and
// that class's "ins" method returns the object. Later calls return the cached instance. It is
// stored only at the very end, so after a failure the next call goes through the steps again.
engine::JavaObjectRef NativeModule::GetJavaIns() {
  HostCache& cache = Cache();
  if (cache.ins) return cache.ins;
  const engine::JavaClassRef activity = engine::Java::FindClass(engine::Application::Identifier() + ".AppActivity");
  activity->CallStatic("loadAll", {});
  const std::string nativeName = activity->CallStatic("getV", {JavaValue::Int(2)}).StringOrEmpty();
  // Must be stored before getFunc("ins") runs: getFunc calls GetJavaIns when the class is missing,
  // and the two would call each other without end.
  cache.nativeClass = engine::Java::FindClass(nativeName);
  const JavaValue instance = cache.nativeClass->CallStatic(getFunc("ins"), {});
  if (instance.kind() != JavaValue::Kind::Object) throw std::runtime_error("the host gave no native instance");
  cache.ins = instance.AsObject();
  return cache.ins;
}

// Translates a name used here into the host's method name: "login" is number 11, and the host's
// getFunc(11) gives the name to call. A name not in the map throws before the host is asked, and
// an empty or non-string answer throws too, so no call is made with an empty name. The result is
// not cached, so each Call asks again.
std::string NativeModule::getFunc(std::string_view name) {
  const auto& ids = funcIdMap();
  const auto it = ids.find(name);
  if (it == ids.end()) throw std::runtime_error("NativeFunc " + std::string(name) + " not found in dict");
  HostCache& cache = Cache();
  if (!cache.nativeClass) GetJavaIns();
  const JavaValue method = Cache().nativeClass->CallStatic("getFunc", {JavaValue::Int(it->second)});
  if (method.kind() != JavaValue::Kind::String || method.AsString().empty())
    throw std::runtime_error("NativeFunc " + std::string(name) + " not found");
  return method.AsString();
}

JavaValue NativeModule::Call(std::string_view name, const engine::JavaArgs& args) {
  const engine::JavaObjectRef instance = GetJavaIns();
  const std::string method = getFunc(name);
  return instance->Call(method, args);
}

JavaValue NativeModule::Text(std::string_view text) { return JavaValue::String(std::string(text)); }

// A null cb sends -1 and leaves nothing waiting in the dispatcher.
JavaValue NativeModule::CallbackID(Callback cb) { return JavaValue::Int(nativeDelegate->WrapCallback(std::move(cb))); }

void NativeModule::Init(std::function<void()> cb) {
  // Starts with a fresh dispatcher: callbacks still waiting and events registered on the previous
  // one are dropped. Subscriptions meant to last must therefore be made after this line.
  nativeDelegate = std::make_unique<NativeDelegate>(_client);
  nativeDelegate->RegisterEvent(Defines::ConfigUpdateEvent, NativeDelegate::Events::MakeHandler([this](JRef<JObject> config) {
    _client.Config->UpdateThirdConfig(config);
  }));
  // The next line reads nativeClass from the cache directly, and only this call guarantees that it
  // is filled.
  GetJavaIns();
  const std::string callbackInterface = Cache().nativeClass->CallStatic("getV", {JavaValue::Int(3)}).StringOrEmpty();
  auto callbackObject =
      std::make_shared<AndroidDelegate>(callbackInterface, engine::FrameInbox::Of(_client.world()).MakeSender());
  // The host needs the callback object before "init" is called, or the reply to that call would
  // have nowhere to go.
  Call("setCallback", {JavaValue::Object(std::move(callbackObject))});
  Call("init", {CallbackID([this, cb = std::move(cb)](JRef<JObject> reply) { OnInitReply(reply, cb); })});
}

// A null reply still completes the start: the configuration is updated with an empty object, the
// login data becomes null and cb runs. cb comes last, so the code it starts finds both already
// set.
void NativeModule::OnInitReply(const JRef<JObject>& reply, const std::function<void()>& cb) {
  JRef<JObject> config = reply ? reply->Get("Config")->GetObject() : nullptr;
  _client.Config->UpdateNativeConfig(config ? config : JObject::New());
  _client.Login->LoginData = reply ? reply->Get("LoginData")->GetObject() : nullptr;
  if (cb) cb();
}

// Looks in memory, then in the stored settings, then asks the host, and last takes the engine's
// own identifier. What the last two give is stored, so later starts find the same ID without
// asking. An unreadable stored value counts as missing and is overwritten by the new answer.
std::string NativeModule::GetDeviceID() {
  HostCache& cache = Cache();
  if (!cache.deviceID.empty()) return cache.deviceID;
  std::string stored;
  try {
    stored = foundation::PrefsAES::GetString(Defines::SettingUDID, "");
  } catch (const std::exception& e) {
    engine::Log::Warning("the stored device ID cannot be read (", e.what(), "); asking the host again");
  }
  if (!stored.empty()) return Cache().deviceID = stored;
  std::string answer = Call("getDeviceID", {}).StringOrEmpty();
  // Removes every space, not just those at the ends, so an answer made only of spaces counts as
  // empty on the next line.
  std::erase(answer, ' ');
  if (answer.empty() || answer == kNoDeviceID) answer = engine::Application::DeviceUniqueIdentifier();
  foundation::PrefsAES::SetString(Defines::SettingUDID, answer);
  return Cache().deviceID = answer;
}

std::string NativeModule::GetChannelName() { return Call("getChannelName", {}).StringOrEmpty(); }
std::string NativeModule::GetPkgType() { return Call("getPkgType", {}).StringOrEmpty(); }

// Gives an empty object when the host's text is not a JSON object, so callers need no null check.
JRef<JObject> NativeModule::GetDeviceInfo() {
  const std::string text = Call("getDeviceInfo", {}).StringOrEmpty();
  JRef<JObject> info = NativeDelegate::ParseObject(text, "the device description");
  return info ? info : JObject::New();
}

// The reply comes later through the dispatcher, not as this call's result; the same holds for the
// other methods that take a Callback, except RequestTracking.
void NativeModule::Login(const JRef<JObject>& ext, Callback cb) { Call("login", {Json(ext), CallbackID(std::move(cb))}); }
void NativeModule::Logout() { Call("logout", {}); }
void NativeModule::Order(const JRef<JObject>& info, Callback cb) { Call("order", {Json(info), CallbackID(std::move(cb))}); }
void NativeModule::UpdatePrice(const JRef<JObject>& info) { Call("updatePrice", {Json(info)}); }
void NativeModule::OpenUserCenter() { Call("openUserCenter", {}); }
void NativeModule::Quit() { Call("quit", {}); }
void NativeModule::Home() { Call("home", {}); }

// Strings go as Java strings, numbers as java.lang.Double made from their text. Other
// values (true, null, objects) have no number text; they go as their text, as strings.
void NativeModule::ReportEvent(std::string_view actionId, const JRef<JObject>& parameters) {
  // The count is only the map's initial capacity, for which Java accepts 0. Null parameters
  // therefore still send a map, an empty one.
  const int count = parameters ? parameters->Count() : 0;
  const engine::JavaObjectRef map = engine::Java::New("java.util.HashMap", {JavaValue::Int(count)});
  if (parameters) {
    for (const std::string& key : parameters->Keys()) {
      const JRef<foundation::JToken> value = (*parameters)[key];
      JavaValue boxed = Text(value->ToString());
      // The text made above serves as the constructor's argument: for {"level": 3, "ok": true} the
      // map holds the Double 3.0, made from "3", and the string "true".
      if (value->IsNumber()) boxed = JavaValue::Object(engine::Java::New("java.lang.Double", {boxed}));
      map->Call("put", {Text(key), boxed});
    }
  }
  Call("reportEvent", {Text(actionId), JavaValue::Object(map)});
}

void NativeModule::OpenNativeView(std::string_view url) { Call("openWebView", {Text(url)}); }
void NativeModule::Review() { Call("review", {}); }
void NativeModule::MoreGame() { Call("moreGame", {}); }

void NativeModule::InitAds() { Call("initAds", {}); }
bool NativeModule::IsVideoAdsReady(std::string_view placement) {
  const JavaValue ready = Call("isVideoAdsReady", {Text(placement)});
  // An answer that is not a Boolean counts as not ready, and AsBoolean is reached only for the
  // right kind.
  return ready.kind() == JavaValue::Kind::Boolean && ready.AsBoolean();
}
void NativeModule::ShowVideoAds(std::string_view placement, Callback start, Callback finish) {
  // Elements in braces are evaluated left to right, so start gets the lower ID: if the last one
  // given out was 4, start is 5 and finish is 6. Each is answered separately.
  Call("showVideoAds", {Text(placement), CallbackID(std::move(start)), CallbackID(std::move(finish))});
}
void NativeModule::ShowInterAds(std::string_view placement, Callback start, Callback finish) {
  Call("showInterAds", {Text(placement), CallbackID(std::move(start)), CallbackID(std::move(finish))});
}
void NativeModule::ShowBannerAds(std::string_view placement) { Call("showBannerAds", {Text(placement)}); }
void NativeModule::HideBannerAds() { Call("hideBannerAds", {}); }
void NativeModule::ShowNativeAds(std::string_view placement, std::string_view info) {
  Call("showNativeAds", {Text(placement), Text(info)});
}
void NativeModule::HideNativeAds() { Call("hideNativeAds", {}); }
void NativeModule::ShowFloatAds(std::string_view placement, std::string_view info) {
  Call("showFloatAds", {Text(placement), Text(info)});
}
void NativeModule::HideFloatAds() { Call("hideFloatAds", {}); }
void NativeModule::ShowBoxAds(std::string_view placement, std::string_view info) {
  Call("showBoxAds", {Text(placement), Text(info)});
}
void NativeModule::HideBoxAds() { Call("hideBoxAds", {}); }

void NativeModule::InitLeaderboard() { Call("initLeaderboard", {}); }
void NativeModule::ShowLeaderboard(std::string_view id) { Call("showLeaderboard", {Text(id)}); }
// The score is passed on as text, so its formatting is up to the caller.
void NativeModule::ReportLeaderboard(std::string_view id, std::string_view score) {
  Call("reportLeaderboard", {Text(id), Text(score)});
}
void NativeModule::Share(std::string_view text, std::string_view imagePath, std::string_view url) {
  Call("share", {Text(text), Text(imagePath), Text(url)});
}
void NativeModule::Vibrator(std::int32_t duration, std::int32_t amplitude) {
  Call("vibrator", {JavaValue::Int(duration), JavaValue::Int(amplitude)});
}
void NativeModule::LocalNotification(std::string_view title, std::string_view message, std::int64_t time,
                                     bool isRepeatDay) {
  // The time goes as a Java long to keep all 64 bits; an Int would cut large values.
  Call("localNotification", {Text(title), Text(message), JavaValue::Long(time), JavaValue::Boolean(isRepeatDay)});
}
void NativeModule::CleanNotification() { Call("cleanNotification", {}); }
void NativeModule::ConnectSNS(std::string_view snsName, Callback cb) {
  Call("connectSNS", {Text(snsName), CallbackID(std::move(cb))});
}
void NativeModule::CameraScan(Callback cb) { Call("cameraScan", {CallbackID(std::move(cb))}); }
void NativeModule::SavePhoto(Callback cb, std::string_view fileName, Bytes image) {
  // The callback ID comes first here, while the cloud archive calls put it last; the order must
  // match the host's parameters. The image is moved, so its bytes are not copied again at this
  // step.
  Call("savePhoto", {CallbackID(std::move(cb)), Text(fileName), JavaValue::ByteArray(std::move(image))});
}
void NativeModule::CheckCloudArchive(std::string_view fileName, Callback cb) {
  Call("checkCloudArchive", {Text(fileName), CallbackID(std::move(cb))});
}
void NativeModule::UploadCloudArchive(std::string_view fileName, Callback cb) {
  Call("uploadCloudArchive", {Text(fileName), CallbackID(std::move(cb))});
}
void NativeModule::DownloadCloudArchive(std::string_view fileName, Callback cb) {
  Call("downloadCloudArchive", {Text(fileName), CallbackID(std::move(cb))});
}

// Does not ask the host: cb gets {"Status": true} before this method returns, unlike host replies,
// which arrive at least a frame later. Callers must be ready for cb to run inside the call.
void NativeModule::RequestTracking(const Callback& cb) {
  if (!cb) return;
  auto granted = JObject::New();
  granted->Add("Status", true);
  cb(granted);
}

// Registers with the current dispatcher only, so a later Init loses the handler.
void NativeModule::RegisterEvent(std::string_view evt, NativeDelegate::EventHandler cb) {
  nativeDelegate->RegisterEvent(evt, std::move(cb));
}
void NativeModule::RemoveEvent(std::string_view evt, const NativeDelegate::EventHandler& cb) {
  nativeDelegate->RemoveEvent(evt, cb);
}
// Subscribers run inside this call, without the one-frame wait that callback replies have.
void NativeModule::OnEvent(std::string_view evt, std::string_view content) { nativeDelegate->OnEvent(evt, content); }

}  // namespace GameClient
