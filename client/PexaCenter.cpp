#include "client/PexaCenter.h"

#include <utility>

namespace GameClient {
namespace {

struct Addresses {
  std::string configured;
  std::string override;
};

Addresses& TheAddresses() {
  static Addresses addresses;
  return addresses;
}

}  // namespace

engine::Event<const foundation::JRef<foundation::JObject>&>& PexaCenter::OnConfigInited() {
  static engine::Event<const foundation::JRef<foundation::JObject>&> event;
  return event;
}

void PexaCenter::SetConfiguredAddress(std::string address) { TheAddresses().configured = std::move(address); }
void PexaCenter::SetServicesOverride(std::string address) { TheAddresses().override = std::move(address); }

std::string PexaCenter::BaseAddress() {
  const Addresses& addresses = TheAddresses();
  std::string base = addresses.override.empty() ? addresses.configured : addresses.override;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

std::optional<std::string> PexaCenter::CheckUpdateURL() {
  const std::string base = BaseAddress();
  if (base.empty()) return std::nullopt;
  return base + "/api/update/check";
}

std::optional<std::string> PexaCenter::FeedBackURL() {
  const std::string base = BaseAddress();
  if (base.empty()) return std::nullopt;
  return base + "/feedback?uid=";
}

}  // namespace GameClient
