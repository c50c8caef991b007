// The preference file's bytes: a header line, length-prefixed entries and a checksummed trailer.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PreferenceFileFormat {
 public:
  using Entries = std::map<std::string, std::string, std::less<>>;

  static constexpr std::string_view kHeader = "bistro-prefs 1\n";

  static std::string Encode(const Entries& entries);
  // The entries, or nothing when the bytes are not one complete, undamaged file
  // (then `problem` says what is wrong with them).
  static std::optional<Entries> Decode(std::string_view bytes, std::string& problem);
};

}  // namespace engine
