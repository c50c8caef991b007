// What the patch updater reports to whoever asked for a check (the boot, ModMenuBoot).
#pragma once

#include <string>

#include "foundation/json/Json.h"

namespace GameClient {

class IUpdateListener {
 public:
  virtual ~IUpdateListener() = default;
  virtual void OnPassUpdate() = 0;
  virtual void OnFindMainUpdate(const foundation::JRef<foundation::JObject>& info) = 0;
  virtual void OnFindPatchUpdate(const foundation::JRef<foundation::JObject>& info, long long size) = 0;
  virtual void OnPatchDownloadProgress(const std::string&, float, int, int) {}
  virtual void OnPatchDownloadFail(const std::string&) {}
  virtual void OnPatchDownloadFinish() {}
  virtual void OnVerifyStart() {}
  virtual void OnVerifyFail() {}
  virtual void OnVerifySuccess() {}
  virtual void OnError(const std::string& error) = 0;
};

}  // namespace GameClient
