// "Is the internet reachable": a cheap check for the frame loop, never a probe. It combines
// the system's network state (a network interface other than loopback is up, looked up at
// most every few seconds) with the outcome of the last web request (a request that could not
// resolve or connect marks the network unreachable for a short back-off).
#pragma once

#include <optional>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaLocalAreaNetwork };

class Reachability {
 public:
  static constexpr double kBackOffSeconds = 5.0;
  static constexpr double kInterfaceCheckSeconds = 3.0;

  static NetworkReachability Current();
  static bool IsReachable() { return Current() != NetworkReachability::NotReachable; }

  // Called by the web requests with the outcome of each finished request.
  static void RecordOutcome(bool networkFailed);
  // Fixes the answer (tests, headless runs against a loopback service); nothing restores it.
  static void Override(std::optional<NetworkReachability> state);
};

}  // namespace engine
