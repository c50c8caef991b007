/*
 * Builds the JSON replies that go back through the game's callback: Status alone on success,
 * Status false with an Error text otherwise.
 */
#include "host/HostReply.h"

#include <string>

namespace host {

foundation::JRef<foundation::JObject> HostReply::Success() {
  auto reply = foundation::JObject::New();
  reply->Add("Status", true);
  return reply;
}

foundation::JRef<foundation::JObject> HostReply::Failure(std::string_view error) {
  auto reply = foundation::JObject::New();
  reply->Add("Status", false);
  reply->Add("Error", error);
  return reply;
}

// "purchasing" gives "purchasing is not available on the desktop".
foundation::JRef<foundation::JObject> HostReply::Unavailable(std::string_view feature) {
  return Failure(std::string(feature) + " is not available on the desktop");
}

}  // namespace host
