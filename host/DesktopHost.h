// The desktop stand-in for the Android host activity. It registers, in the in-process
// Java runtime, the activity class "<application ID>.AppActivity" (loadAll, getV), the
// native class (getFunc from operation ID to method name, getInstance) and the instance
// whose methods answer every operation of the native bridge; it answers through the
// callback object the game hands it with setCallback. It keeps its state across restarts
// of the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/java/BasicJavaClass.h"
#include "engine/platform/java/BasicJavaObject.h"
#include "engine/platform/java/InProcessJava.h"
#include "foundation/json/Json.h"
#include "host/AnalyticsLog.h"
#include "host/CloudArchive.h"
#include "host/HostHooks.h"
#include "host/HostSettings.h"
#include "host/PhotoSaver.h"
#include "host/UrlOpener.h"

namespace host {

struct HostFolders {
  std::filesystem::path data;      // the analytics file
  std::filesystem::path archive;   // --archive-dir; empty when none was chosen
  std::filesystem::path pictures;  // savePhoto
  std::filesystem::path store;     // the preference file an import replaces
};

class DesktopHost {
 public:
  static constexpr const char* kNativeClass = "com.bistro.host.DesktopNative";
  static constexpr const char* kCallbackInterface = "com.bistro.host.NativeCallback";
  static constexpr const char* kInstanceMethod = "getInstance";

  DesktopHost(HostSettings settings, HostHooks hooks, HostFolders folders, UrlOpener::Launcher launcher = nullptr);

  // Makes the host's classes findable; the application ID names the activity class.
  void RegisterIn(engine::InProcessJava& runtime, std::string_view applicationId);

  // The Java method name of an operation ID; empty for an ID the host does not know.
  static std::string MethodName(std::int32_t id);

  const HostSettings& settings() const { return _settings; }
  const AnalyticsLog& analytics() const { return _analytics; }
  int loadAllCalls() const { return _loadAllCalls; }
  int initCalls() const { return _initCalls; }

 private:
  void DefineActivity(engine::BasicJavaClass& activity);
  void DefineNative(engine::BasicJavaClass& native);
  void DefineCalls();
  void DefinePlatform();
  void DefinePages();
  void DefineAds();
  void DefineUnavailable();
  void DefineArchive();

  // A method of the instance taking exactly `count` values.
  void Define(const char* method, std::size_t count, std::function<engine::JavaValue(const engine::JavaArgs&)> body);
  // Answers callback `id` (nothing for -1) through the game's callback object.
  void Reply(std::int32_t id, const foundation::JObject& content);
  void RaiseEvent(std::string_view event, const foundation::JObject& content);
  void ReportEvent(const std::string& actionId, const engine::JavaValue& parameters);
  void OpenPage(std::string_view what, const std::string& url);
  void Share(const std::string& text, const std::string& imagePath, const std::string& url);
  void DownloadArchive(const std::string& fileName, std::int32_t id);
  foundation::JRef<foundation::JObject> InitReply() const;
  std::string DeviceID() const;
  std::int64_t NowMillis() const;

  HostSettings _settings;
  HostHooks _hooks;
  HostFolders _folders;
  AnalyticsLog _analytics;
  CloudArchive _archive;
  PhotoSaver _photos;
  UrlOpener _browser;
  std::shared_ptr<engine::BasicJavaObject> _instance;
  engine::JavaObjectRef _callback;
  std::string _applicationId;
  int _loadAllCalls = 0;
  int _initCalls = 0;
};

}  // namespace host
