#include "foundation/prefs/PrefsAES.h"

#include <functional>
#include <map>

#include "engine/platform/PreferenceStore.h"
#include "foundation/json/NumberText.h"
#include "foundation/prefs/AESKey.h"
#include "foundation/prefs/AESUtil.h"
#include "foundation/prefs/MD5Util.h"

namespace foundation {
namespace {

engine::PreferenceStore& Store() { return engine::PreferenceStore::Shared(); }

// The game uses a few dozen keys over and over (the balance on every change), so their
// digests are remembered rather than computed on every call.
const std::string& StorageKey(std::string_view key) {
  static std::map<std::string, std::string, std::less<>> digests;
  auto it = digests.find(key);
  if (it == digests.end()) {
    if (digests.size() >= 4096) digests.clear();
    it = digests.emplace(std::string(key), MD5Util::GetMD5(key)).first;
  }
  return it->second;
}

template <typename Number, typename Parse>
Number Parsed(std::string_view key, Number opt, Parse parse) {
  const std::optional<std::string> text = PrefsAES::GetString(key);
  if (!text) return opt;
  return parse(*text).value_or(opt);
}

}  // namespace

bool PrefsAES::HasKey(std::string_view key) { return Store().HasKey(StorageKey(key)); }

void PrefsAES::SetString(std::string_view key, std::string_view value) {
  Store().SetString(StorageKey(key), AESUtil::Encrypt(value, AESKey::DefaultKey(), AESKey::DefaultIV()));
}

void PrefsAES::SetInt(std::string_view key, std::int32_t value) { SetString(key, std::to_string(value)); }
void PrefsAES::SetLong(std::string_view key, std::int64_t value) { SetString(key, std::to_string(value)); }
void PrefsAES::SetFloat(std::string_view key, float value) { SetString(key, NumberText::FloatToText(value)); }
void PrefsAES::SetDouble(std::string_view key, double value) { SetString(key, NumberText::DoubleToText(value)); }
void PrefsAES::SetBool(std::string_view key, bool value) { SetString(key, NumberText::BoolToText(value)); }

std::optional<std::string> PrefsAES::GetString(std::string_view key) {
  const std::string raw = Store().GetString(StorageKey(key));
  if (raw.empty()) return std::nullopt;
  return AESUtil::Decrypt(raw, AESKey::DefaultKey(), AESKey::DefaultIV());
}

std::string PrefsAES::GetString(std::string_view key, std::string_view opt) {
  std::optional<std::string> value = GetString(key);
  return value ? std::move(*value) : std::string(opt);
}

std::int32_t PrefsAES::GetInt(std::string_view key, std::int32_t opt) { return Parsed(key, opt, NumberText::ParseInt); }
std::int64_t PrefsAES::GetLong(std::string_view key, std::int64_t opt) { return Parsed(key, opt, NumberText::ParseLong); }
float PrefsAES::GetFloat(std::string_view key, float opt) { return Parsed(key, opt, NumberText::ParseFloat); }
double PrefsAES::GetDouble(std::string_view key, double opt) { return Parsed(key, opt, NumberText::ParseDouble); }
bool PrefsAES::GetBool(std::string_view key, bool opt) { return Parsed(key, opt, NumberText::ParseBool); }

}  // namespace foundation
