// The engine's plain preference store: settings that need no protection (the sound
// volumes) in a file of their own, "settings.dat" beside the encrypted store's "prefs.dat".
// It is a PreferenceStore like the other, so it is written just as carefully: the whole
// file checksummed, written to a temporary file, fsynced, renamed over the old one, and
// the previous good generation kept as "settings.dat.bak".
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/platform/PreferenceStore.h"

namespace engine {

class PlainPreferenceStore {
 public:
  static constexpr std::string_view kFileName = "settings.dat";

  // The application's plain store, DataDirectory/kFileName, opened on first use.
  static PreferenceStore& Shared();
  // Installs `store` as the shared plain store and returns the previous one (tests give
  // each case a store of its own); null reopens the default on next use.
  static std::unique_ptr<PreferenceStore> ReplaceShared(std::unique_ptr<PreferenceStore> store);

  static bool HasKey(std::string_view key) { return Shared().HasKey(key); }
  // The number stored under key; nothing when none is stored, and nothing with a warning
  // when the stored text is not one finite number.
  static std::optional<float> GetFloat(std::string_view key);
  // Stores the number as its shortest text that reads back exactly ("0.05").
  static void SetFloat(std::string_view key, float value);
};

}  // namespace engine
