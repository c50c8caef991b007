// The patch updater, as this game has it: prepared switched off at every boot, so a check
// returns at once and tells the listener nothing. Switched on (a build that wants it), a
// check asks the checker (by default the service platform's "Update.Check") and reports
// exactly one outcome. Patches themselves are not downloaded by this build.
#pragma once

#include <functional>
#include <string>

#include "client/IUpdateListener.h"
#include "foundation/json/Json.h"

namespace GameClient {

class UpdateManager {
 public:
  // Reports one outcome on the listener for the check (url, custom data).
  using Checker = std::function<void(const std::string& url, const foundation::JRef<foundation::JObject>& customData,
                                     IUpdateListener& listener)>;

  static UpdateManager& Ins();

  void Init(int versionCode, bool enable);
  bool enabled() const { return _enable; }
  int versionCode() const { return _versionCode; }
  // -1: no patch index is held (always so in this build).
  int PatchVersionCode() const { return -1; }

  void CheckUpdate(const std::string& url, const foundation::JRef<foundation::JObject>& customData,
                   IUpdateListener* listener);
  void GoToMainUpdate();
  void GotoPatchUpdate();

  // A listener going away is told nothing more.
  void ForgetListener(const IUpdateListener* listener) {
    if (_listener == listener) _listener = nullptr;
  }

  // Replaces the checker (an empty function restores the service platform's).
  void SetChecker(Checker checker);
  int checks() const { return _checks; }

 private:
  static void AskServices(const std::string& url, const foundation::JRef<foundation::JObject>& customData,
                          IUpdateListener& listener);

  int _versionCode = 0;
  bool _enable = false;
  int _checks = 0;
  Checker _checker;
  IUpdateListener* _listener = nullptr;
};

}  // namespace GameClient
