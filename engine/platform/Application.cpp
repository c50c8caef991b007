/*
 * Answers questions about the running program from process-wide state. The platform and the
 * package name sit in function-local statics that the setters overwrite, so a getter returns the
 * latest value set. The device identifier is worked out at the first request, from the machine ID
 * or else from a file in the data directory, and then stays fixed for the process; a data
 * directory chosen after that request no longer affects it.
 */
#include "engine/platform/Application.h"

#include <fstream>
#include <random>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Sha256.h"

namespace engine {
namespace {

std::string& StoredIdentifier() {
  static std::string identifier(Application::kDefaultIdentifier);
  return identifier;
}

std::string RandomHex(std::size_t digits) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::random_device source;
  std::string text;
  // The low four bits of each draw pick one digit, so 32 digits take 32 draws.
  for (std::size_t i = 0; i < digits; ++i) text += kDigits[source() & 0xf];
  return text;
}

// A random ID, made once and kept beside the saved game.
std::string KeptRandomId() {
  const std::filesystem::path file = DataDirectory::Path() / "device-id";
  if (const std::optional<std::string> kept = Application::ReadIdFile(file)) return *kept;
  std::string made = RandomHex(32);
  std::error_code error;
  // The error is not examined: if the directory is still missing, the open below fails and the
  // check after the write logs it.
  std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::trunc);
  out << made << "\n";
  if (!out) Log::Warning("the device ID could not be kept in ", file.string(), "; it will change next run");
  return made;
}

}  // namespace

static Application::Platform& StoredPlatform() {
  static Application::Platform platform = Application::Platform::Desktop;
  return platform;
}

Application::Platform Application::platform() { return StoredPlatform(); }
void Application::SetPlatform(Platform platform) { StoredPlatform() = platform; }

std::string Application::Identifier() { return StoredIdentifier(); }
void Application::SetIdentifier(std::string identifier) { StoredIdentifier() = std::move(identifier); }

std::optional<std::string> Application::ReadIdFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line)) return std::nullopt;
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return std::nullopt;
  // The blank test above guarantees that both searches find something. For "  ab \r" first is 2
  // and the last match 3, giving length 2.
  return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

std::optional<std::string> Application::MachineId() {
  for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"})
    if (std::optional<std::string> id = ReadIdFile(file)) return id;
  return std::nullopt;
}

std::string Application::DeviceUniqueIdentifier() {
  static const std::string identifier = [] {
    const std::optional<std::string> machine = MachineId();
    if (!machine) return KeptRandomId();
    // A SHA-256 digest has 64 hexadecimal digits; the first 32 give the same length as the random
    // ID.
    return Sha256::Hex(Sha256::Hmac(*machine, "engine.device")).substr(0, 32);
  }();
  return identifier;
}

}  // namespace engine
