#include "engine/platform/PlainPreferenceStore.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"

namespace engine {
namespace {

std::unique_ptr<PreferenceStore>& SharedSlot() {
  // What the store's destructor uses (the log, the file calls) must outlive it, so both
  // are made before the slot and therefore destroyed after it.
  static const LogLevel ensureLogFirst = Log::MinLevel();
  (void)ensureLogFirst;
  static FileOps& ensureFileOpsFirst = FileOps::Posix();
  (void)ensureFileOpsFirst;
  static std::unique_ptr<PreferenceStore> slot;
  return slot;
}

// The stored text cut to a length fit for a log line.
std::string Quoted(std::string_view text) {
  constexpr std::size_t kMax = 40;
  return "\"" + std::string(text.substr(0, kMax)) + (text.size() > kMax ? "...\"" : "\"");
}

}  // namespace

PreferenceStore& PlainPreferenceStore::Shared() {
  std::unique_ptr<PreferenceStore>& slot = SharedSlot();
  if (!slot) slot = std::make_unique<PreferenceStore>(DataDirectory::Path() / kFileName);
  return *slot;
}

std::unique_ptr<PreferenceStore> PlainPreferenceStore::ReplaceShared(std::unique_ptr<PreferenceStore> store) {
  std::unique_ptr<PreferenceStore>& slot = SharedSlot();
  std::swap(slot, store);
  return store;
}

std::optional<float> PlainPreferenceStore::GetFloat(std::string_view key) {
  PreferenceStore& store = Shared();
  if (!store.HasKey(key)) return std::nullopt;
  const std::string text = store.GetString(key);
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) {
    Log::Warning("settings: the value under \"", key, "\" is not a number (", Quoted(text), ")");
    return std::nullopt;
  }
  return value;
}

void PlainPreferenceStore::SetFloat(std::string_view key, float value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  if (error != std::errc()) return;  // cannot happen for a float in 32 characters
  Shared().SetString(key, std::string_view(text, static_cast<std::size_t>(end - text)));
}

}  // namespace engine
