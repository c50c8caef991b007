/*
 * Passes typed values through text: setters format the value, encrypt it and write it under the
 * MD5 digest of its key; getters reverse this and parse the result. All of them use the one shared
 * preference store. Damage is detected in the GetString without a fallback, which the other
 * getters call, so they throw DamagedValue too.
 */
#include "foundation/prefs/PrefsAES.h"

#include <chrono>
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
    // Dropping all digests at 4096 bounds the memory. It also invalidates references returned
    // earlier, so use one at once and do not keep it across another call.
    if (digests.size() >= 4096) digests.clear();
    it = digests.emplace(std::string(key), MD5Util::GetMD5(key)).first;
  }
  return it->second;
}

template <typename Number, typename Parse>
Number Parsed(std::string_view key, Number opt, Parse parse) {
  // The fallback covers two cases, no stored text and text the parser refuses: with opt 5, a
  // stored "abc" read as an integer gives 5. A DamagedValue passes through.
  const std::optional<std::string> text = PrefsAES::GetString(key);
  if (!text) return opt;
  return parse(*text).value_or(opt);
}

// Whether deciphered bytes are text a value could be: well-formed UTF-8 without control
// characters other than tab, line feed and carriage return. Bytes deciphered with the
// wrong key or from a damaged block almost never are.
bool IsValueText(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      if ((lead < 0x20 && lead != '\t' && lead != '\n' && lead != '\r') || lead == 0x7F) return false;
      ++i;
      continue;
    }
    // The lead byte gives the sequence length. 0x80 to 0xC1 cannot start one and give 0; 0xF5 and
    // above fall through to 3, which is why the next line tests lead again.
    const std::size_t length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead >= 0xF5 || i + length > bytes.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

}  // namespace

bool PrefsAES::HasKey(std::string_view key) { return Store().HasKey(StorageKey(key)); }

void PrefsAES::SetString(std::string_view key, std::string_view value) {
  // Encryption finishes before the store is called, so unusable key material throws and leaves the
  // old value in place.
  Store().SetString(StorageKey(key), AESUtil::Encrypt(value, AESKey::DefaultKey(), AESKey::DefaultIV()));
}

std::string PrefsAES::StoredForm(std::string_view key) { return Store().GetString(StorageKey(key)); }

bool PrefsAES::HoldsStoredForm(std::string_view key, std::string_view stored) {
  return Store().Holds(StorageKey(key), stored);
}

void PrefsAES::SetInt(std::string_view key, std::int32_t value) { SetString(key, std::to_string(value)); }
void PrefsAES::SetLong(std::string_view key, std::int64_t value) { SetString(key, std::to_string(value)); }
void PrefsAES::SetFloat(std::string_view key, float value) { SetString(key, NumberText::FloatToText(value)); }
void PrefsAES::SetDouble(std::string_view key, double value) { SetString(key, NumberText::DoubleToText(value)); }
void PrefsAES::SetBool(std::string_view key, bool value) { SetString(key, NumberText::BoolToText(value)); }

std::optional<std::string> PrefsAES::GetString(std::string_view key) {
  const std::string raw = Store().GetString(StorageKey(key));
  if (raw.empty()) return std::nullopt;
  // Fetched outside the try, so trouble with the key asset is not reported as a damaged value.
  const std::string& cipherKey = AESKey::DefaultKey();
  const std::string& iv = AESKey::DefaultIV();
  std::string text;
  try {
    text = AESUtil::Decrypt(raw, cipherKey, iv);
  } catch (const std::invalid_argument& error) {
    throw DamagedValue(error.what());
  }
  if (!IsValueText(text)) throw DamagedValue("AES: the stored text deciphers to bytes that are no text");
  return text;
}

std::string PrefsAES::KeepAside(std::string_view key, std::string_view mark) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
  const std::string stem = std::string(key) + std::string(mark) + std::to_string(seconds);
  std::string kept = stem;
  // The number is added to stem, not to the last attempt: "gold.damaged.1000", then
  // "gold.damaged.1000-2" and "gold.damaged.1000-3".
  for (int n = 2; HasKey(kept); ++n) kept = stem + "-" + std::to_string(n);
  // The cipher text does not depend on the key's name, so it can be copied without deciphering;
  // the original stays where it is.
  const std::string raw = Store().GetString(StorageKey(key));
  Store().SetString(StorageKey(kept), raw);
  return kept;
}

std::string PrefsAES::GetString(std::string_view key, std::string_view opt) {
  std::optional<std::string> value = GetString(key);
  return value ? std::move(*value) : std::string(opt);
}

// The type is not stored, only text: the getter called picks the parser.
std::int32_t PrefsAES::GetInt(std::string_view key, std::int32_t opt) { return Parsed(key, opt, NumberText::ParseInt); }
std::int64_t PrefsAES::GetLong(std::string_view key, std::int64_t opt) { return Parsed(key, opt, NumberText::ParseLong); }
float PrefsAES::GetFloat(std::string_view key, float opt) { return Parsed(key, opt, NumberText::ParseFloat); }
double PrefsAES::GetDouble(std::string_view key, double opt) { return Parsed(key, opt, NumberText::ParseDouble); }
bool PrefsAES::GetBool(std::string_view key, bool opt) { return Parsed(key, opt, NumberText::ParseBool); }

}  // namespace foundation
