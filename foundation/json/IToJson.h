// Anything that can describe itself as a JSON object.
#pragma once

#include "foundation/json/JRef.h"

namespace foundation {

class JObject;

class IToJson {
 public:
  virtual ~IToJson() = default;
  virtual JRef<JObject> ToJson() const = 0;
};

}  // namespace foundation
