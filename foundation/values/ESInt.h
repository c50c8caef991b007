// A 32-bit integer kept in the encrypted store under its name.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/values/ESData.h"

namespace foundation {

class ESInt final : public ESData<std::int32_t> {
 public:
  ESInt(std::string name, std::int32_t defaultValue, bool autoSave) : ESData(std::move(name), autoSave) {
    Restore(defaultValue);
  }

  void Save() override { PrefsAES::SetInt(Name(), Value()); }
  std::int32_t Load() override { return PrefsAES::GetInt(Name(), 0); }
};

}  // namespace foundation
