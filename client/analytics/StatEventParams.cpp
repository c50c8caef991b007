/*
 * Turns typed event parameters into the text-or-number map handed to the host, choosing each
 * conversion at compile time.
 */
#include "client/analytics/StatEventParams.h"

#include <type_traits>

namespace GameClient {

HostParams NormaliseStatParams(const StatParams& params) {
  HostParams host;
  for (const auto& [key, value] : params) {
    host.emplace(key, std::visit(
                          [](const auto& v) -> HostValue {
                            using V = std::decay_t<decltype(v)>;
                            if constexpr (std::is_same_v<V, std::string>) {
                              return v;
                            } else if constexpr (std::is_same_v<V, bool>) {
                              // Without this branch a flag would reach the cast below and be sent
                              // as 1 or 0.
                              return std::string(v ? "true" : "false");
                            } else {
                              // Both 64-bit integer kinds pass here too; above 2^53 a double may
                              // round, so 9007199254740993 becomes 9007199254740992.
                              return static_cast<double>(v);
                            }
                          },
                          value.value()));
  }
  return host;
}

}  // namespace GameClient
