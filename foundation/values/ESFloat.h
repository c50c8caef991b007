// A 32-bit float kept in the encrypted store under its name.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/values/ESData.h"

namespace foundation {

class ESFloat final : public ESData<float> {
 public:
  ESFloat(std::string name, float defaultValue, bool autoSave) : ESData(std::move(name), autoSave) {
    Restore(defaultValue);
  }

  void Save() override { PrefsAES::SetFloat(Name(), Value()); }
  float Load() override { return PrefsAES::GetFloat(Name(), 0.0f); }
};

}  // namespace foundation
