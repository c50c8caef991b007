// The shape of the desktop host's answers: {"Status": true} or {"Status": false, "Error": text}.
#pragma once

#include <string_view>

#include "foundation/json/Json.h"

namespace host {

class HostReply {
 public:
  static foundation::JRef<foundation::JObject> Success();
  static foundation::JRef<foundation::JObject> Failure(std::string_view error);
  // The answer of a feature this desktop does not have.
  static foundation::JRef<foundation::JObject> Unavailable(std::string_view feature);
};

}  // namespace host
