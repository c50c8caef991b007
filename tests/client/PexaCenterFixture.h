// A fresh service platform for one test: its own data directory and preference store, a
// clock the test sets, a reachable network, short request limits, and a world whose frames
// wait on the sockets instead of sleeping.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "client/IPexaConfig.h"
#include "client/PexaCenter.h"
#include "client/PexaFiles.h"
#include "engine/core/World.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Reachability.h"
#include "support/ScopedPreferenceStore.h"
#include "support/ScratchDirectory.h"
#include "support/WebWait.h"

namespace GameClient {

class FakePexaConfig : public IPexaConfig {
 public:
  std::string appID = "bistro";
  std::string AppID() const override { return appID; }
  std::string UDID() const override { return "device-1"; }
  std::string PkgType() const override { return "test"; }
  std::string PkgVersion() const override { return "1.-1"; }
  foundation::JRef<foundation::JObject> DeviceInfo() const override {
    return foundation::JObject::Parse(R"({"model": "desk"})");
  }
};

class PexaCenterFixture : public ::testing::Test {
 protected:
  PexaCenterFixture() : _previousData(engine::DataDirectory::Path()), files(data.Path()) {
    engine::DataDirectory::Set(data.Path());
    PexaCenter::Reset();
    PexaCenter::SetClock([this] { return now; });
    engine::WebRequestLimits limits;
    limits.connectTimeoutMs = 1000;
    limits.totalTimeoutMs = 1500;
    limits.lowSpeedBytesPerSecond = 100;
    limits.lowSpeedSeconds = 1;
    PexaCenter::SetRequestLimits(limits);
    engine::Reachability::Override(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  ~PexaCenterFixture() override {
    PexaCenter::Reset();
    PexaCenter::SetClock({});
    PexaCenter::SetServicesOverride("");
    PexaCenter::SetConfiguredAddress("");
    PexaCenter::SetRequestLimits({});
    engine::Reachability::Override(std::nullopt);
    engine::DataDirectory::Set(_previousData);
  }

  void Init() { PexaCenter::Init(appConfig); }

  // Runs frames until the upload in flight has its answer.
  bool AwaitUpload() {
    return testsupport::RunFramesUntil(world, [] { return !PexaCenter::IsSendingLog(); });
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(1.0f / 60.0f);
  }

  // Every log entry on disk, oldest file first, pending entries last.
  std::vector<std::string> EntriesOnDisk() const {
    std::vector<std::string> entries;
    auto add = [&](const std::filesystem::path& file) {
      const foundation::JRef<foundation::JArray> list = files.ReadArray(file);
      for (const auto& entry : *list) entries.push_back(entry->ToString());
    };
    for (std::int64_t number : files.LogFiles()) add(files.LogFile(number));
    add(files.Pending());
    return entries;
  }
  // A log file of `count` login entries, numbered `number`.
  void WriteLogFile(std::int64_t number, int count) const {
    auto entries = foundation::JArray::New();
    for (int i = 0; i < count; ++i)
      entries->Add(foundation::JObject::Parse(R"({"type":"login","time":)" + std::to_string(i) +
                                              R"(,"sid":"s","uid":"u)" + std::to_string(i) + R"(","name":"n"})"));
    files.Write(files.LogFile(number), *entries);
  }

  test::ScopedPreferenceStore prefs;
  test::ScratchDirectory data;

 private:
  std::filesystem::path _previousData;

 protected:
  PexaFiles files;
  std::int64_t now = 1'800'000'000;
  std::shared_ptr<FakePexaConfig> appConfig = std::make_shared<FakePexaConfig>();
  engine::World world;
};

}  // namespace GameClient
