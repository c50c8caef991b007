/*
 * Works out the device ID and the device description that the host gives the game. The ID depends
 * on its two arguments alone, while the description is read from the system. Nothing is cached, so
 * each call does the work again.
 */
#include "host/DeviceIdentity.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/platform/Sha256.h"
#include "engine/render/Screen.h"

namespace host {
namespace {

// Takes the text after the colon of the first "model name" line; where /proc/cpuinfo has none, the
// machine name from uname stands in.
std::string CpuModel() {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("model name", 0) == 0) {
      const auto colon = line.find(':');
      if (colon != std::string::npos) return line.substr(line.find_first_not_of(' ', colon + 1));
    }
  utsname names{};
  return uname(&names) == 0 ? std::string(names.machine) : std::string("unknown");
}

// Tries the variables in their POSIX order of precedence; an empty one counts as unset.
std::string Locale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') return value;
  return "C";
}

}  // namespace

std::string DeviceIdentity::DeviceID(const std::optional<std::string>& machineId, std::string_view applicationId) {
  if (!machineId || machineId->empty()) return std::string(kNoID);
  std::string hex = engine::Sha256::Hex(engine::Sha256::Hmac(*machineId, applicationId)).substr(0, 32);
  hex[12] = '4';
  // The remainder picks one of the four variant digits a UUID allows: '7' is 55 in ASCII, 55 % 4
  // is 3, giving 'b'.
  hex[16] = "89ab"[hex[16] % 4];
  return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
         hex.substr(20, 12);
}

foundation::JRef<foundation::JObject> DeviceIdentity::DeviceInfo() {
  utsname names{};
  const bool named = uname(&names) == 0;
  auto info = foundation::JObject::New();
  info->Add("os", named ? std::string(names.sysname) : std::string("Linux"));
  info->Add("osVersion", named ? std::string(names.release) : std::string());
  info->Add("cpu", CpuModel());
  // Zero when the library cannot tell the number of cores.
  info->Add("cores", static_cast<int>(std::thread::hardware_concurrency()));
  info->Add("screen", std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height()));
  info->Add("locale", Locale());
  info->Add("model", "desktop");
  return info;
}

}  // namespace host
