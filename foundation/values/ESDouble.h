// A 64-bit float kept in the encrypted store under its name.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/values/ESData.h"

namespace foundation {

class ESDouble final : public ESData<double> {
 public:
  ESDouble(std::string name, double defaultValue, bool autoSave) : ESData(std::move(name), autoSave) {
    Restore(defaultValue);
  }

  void Save() override { PrefsAES::SetDouble(Name(), Value()); }
  double Load() override { return PrefsAES::GetDouble(Name(), 0.0); }
};

}  // namespace foundation
