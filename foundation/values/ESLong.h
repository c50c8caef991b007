// A 64-bit integer kept in the encrypted store under its name.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/values/ESData.h"

namespace foundation {

class ESLong final : public ESData<std::int64_t> {
 public:
  ESLong(std::string name, std::int64_t defaultValue, bool autoSave) : ESData(std::move(name), autoSave) {
    Restore(defaultValue);
  }

  void Save() override { PrefsAES::SetLong(Name(), Value()); }
  std::int64_t Load() override { return PrefsAES::GetLong(Name(), 0); }
};

}  // namespace foundation
