// The game's persistent store: a facade over the platform preference store that keeps
// names and contents hidden: each key is stored as its MD5 digest, each value AES
// encrypted as Base64 text. Typed values are written as text and read back with a fallback.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace foundation {

class PrefsAES {
 public:
  // A stored value that cannot be deciphered into text: not Base64, not whole cipher
  // blocks, or bytes that are no UTF-8 text (damaged, or written with other key material).
  class DamagedValue : public std::invalid_argument {
   public:
    using std::invalid_argument::invalid_argument;
  };

  static bool HasKey(std::string_view key);

  static void SetString(std::string_view key, std::string_view value);
  // The value under key exactly as stored (enciphered), and whether the store still holds
  // such a stored form: a writer that keeps what it wrote can tell whether anyone wrote
  // over it since, without deciphering.
  static std::string StoredForm(std::string_view key);
  static bool HoldsStoredForm(std::string_view key, std::string_view stored);
  static void SetInt(std::string_view key, std::int32_t value);
  static void SetLong(std::string_view key, std::int64_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetDouble(std::string_view key, double value);
  static void SetBool(std::string_view key, bool value);

  // The stored text, or nothing when the value is absent or empty. A stored text that
  // cannot be deciphered throws DamagedValue; unusable key material throws too. A
  // deciphered text must be UTF-8 without control characters other than tab and line
  // breaks, which is how a wrong key or damaged bytes are told from a value.
  static std::optional<std::string> GetString(std::string_view key);
  // The stored text, or opt when the value is absent or empty.
  static std::string GetString(std::string_view key, std::string_view opt);
  // The stored value, or opt when it is absent, empty or does not parse as the type
  // (DamagedValue as GetString).
  static std::int32_t GetInt(std::string_view key, std::int32_t opt);
  static std::int64_t GetLong(std::string_view key, std::int64_t opt);
  static float GetFloat(std::string_view key, float opt);
  static double GetDouble(std::string_view key, double opt);
  static bool GetBool(std::string_view key, bool opt);

  // Copies the value stored under key, exactly as stored (deciphered or not), to the key
  // key + mark + the Unix seconds (and "-2", "-3", ... when that is taken), so that what
  // is about to be replaced can still be recovered. Returns the new key.
  static std::string KeepAside(std::string_view key, std::string_view mark);
};

}  // namespace foundation
