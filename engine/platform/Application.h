// Facts about the running application that a phone's engine would report: its identifier
// (the package name) and the device's unique identifier.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Application {
 public:
  static constexpr std::string_view kDefaultIdentifier = "com.bistro.idle";

  // What the game runs on; the desktop build says Desktop (tests may say Android).
  enum class Platform { Desktop, Android };
  static Platform platform();
  static void SetPlatform(Platform platform);

  // The package name; the default unless the program set another.
  static std::string Identifier();
  static void SetIdentifier(std::string identifier);

  // The engine's identifier of this device: 32 hexadecimal digits derived from the
  // machine ID (never the ID itself), or a random one kept in the data directory when the
  // machine has none. The same on every run.
  static std::string DeviceUniqueIdentifier();

  // The machine's ID (/etc/machine-id, else /var/lib/dbus/machine-id), trimmed; nothing
  // when neither holds one. Secret to this machine: only digests of it leave the process.
  static std::optional<std::string> MachineId();
  // Reads an ID file: its first line trimmed, nothing when missing or blank.
  static std::optional<std::string> ReadIdFile(const std::filesystem::path& file);
};

}  // namespace engine
