// A flag kept in the encrypted store under its name.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/values/ESData.h"

namespace foundation {

class ESBool final : public ESData<bool> {
 public:
  ESBool(std::string name, bool defaultValue, bool autoSave) : ESData(std::move(name), autoSave) {
    Restore(defaultValue);
  }

  void Save() override { PrefsAES::SetBool(Name(), Value()); }
  bool Load() override { return PrefsAES::GetBool(Name(), false); }
};

}  // namespace foundation
