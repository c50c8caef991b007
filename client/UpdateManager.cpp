/*
 * Tracks one update listener at a time and turns the answer to a check into a call on it.
 * CheckUpdate remembers the listener and hands the question to the installed checker or to
 * AskServices, whose callback speaks only while that listener is still the remembered one. Init
 * comes first, as checks stay off until it enables them.
 */
#include "client/UpdateManager.h"

#include "client/PexaCenter.h"
#include "engine/core/Log.h"

namespace GameClient {

using foundation::JObject;
using foundation::JRef;
using foundation::JToken;

UpdateManager& UpdateManager::Ins() {
  static UpdateManager instance;
  return instance;
}

void UpdateManager::Init(int versionCode, bool enable) {
  _versionCode = versionCode;
  _enable = enable;
  // Dropping the listener silences an AskServices answer still under way; the checker and the
  // check count are kept.
  _listener = nullptr;
}

void UpdateManager::SetChecker(Checker checker) { _checker = std::move(checker); }

void UpdateManager::CheckUpdate(const std::string& url, const JRef<JObject>& customData, IUpdateListener* listener) {
  if (!_enable || listener == nullptr) return;
  ++_checks;
  // Set before asking, because the callback compares against it even if the answer comes before
  // this call returns.
  _listener = listener;
  if (_checker)
    _checker(url, customData, *listener);
  else
    AskServices(url, customData, *listener);
}

// The answer's payload: {"hasUpdate": false} passes; a main update carries "main": true.
void UpdateManager::AskServices(const std::string&, const JRef<JObject>& customData, IUpdateListener& asking) {
  // A copy, so that versionCode does not end up in the caller's object.
  JRef<JObject> params = customData ? customData->Copy()->AsObject() : JObject::New();
  params->Add("versionCode", Ins()._versionCode);
  PexaCenter::RequestAPI("Update.Check", params,
                         [&asking](const std::string& error, const std::string& errorText, const JRef<JToken>& payload) {
                           // Only addresses are compared, so a destroyed listener is not touched,
                           // provided ForgetListener was called for it.
                           if (Ins()._listener != &asking) return;  // gone meanwhile
                           IUpdateListener& listener = asking;
                           if (!error.empty() || !errorText.empty()) return listener.OnError(error + errorText);
                           const JRef<JObject> info = payload ? payload->GetObject() : JRef<JObject>();
                           // No payload counts as no update; {"hasUpdate": true, "main": false,
                           // "size": 10} ends in OnFindPatchUpdate with 10.
                           if (!info || !(*info)["hasUpdate"]->OptBool(false)) return listener.OnPassUpdate();
                           if ((*info)["main"]->OptBool(true)) return listener.OnFindMainUpdate(info);
                           listener.OnFindPatchUpdate(info, (*info)["size"]->OptLong(0));
                         });
}

void UpdateManager::GoToMainUpdate() { engine::Log::Info("a new version of the game is available from its store"); }

// This build installs no patches: the listener hears that the download failed.
void UpdateManager::GotoPatchUpdate() {
  engine::Log::Warning("patches are not installed by this build");
  if (_listener != nullptr) _listener->OnPatchDownloadFail("patches are not installed by this build");
}

}  // namespace GameClient
