/*
 * Judges whether the network looks usable from three sources in order: an override, a recent
 * failure passed to RecordOutcome, and a look at the network interfaces that is reused for
 * kInterfaceCheckSeconds. All calls share the one static State.
 */
#include "engine/platform/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

struct State {
  std::optional<NetworkReachability> override;
  Clock::time_point failedAt{};
  bool failed = false;
  Clock::time_point checkedAt{};
  bool checked = false;
  bool interfaceUp = false;
};

State& TheState() {
  static State state;
  return state;
}

bool AnInterfaceIsUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return true;  // unknown: let the requests find out
  bool up = false;
  for (const ifaddrs* entry = list; entry != nullptr && !up; entry = entry->ifa_next) {
    const unsigned flags = entry->ifa_flags;
    // Loopback is left out because it can be up with no network at all.
    up = (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
  }
  freeifaddrs(list);
  return up;
}

double SecondsSince(Clock::time_point then) {
  return std::chrono::duration<double>(Clock::now() - then).count();
}

}  // namespace

NetworkReachability Reachability::Current() {
  State& state = TheState();
  if (state.override) return *state.override;
  // A failure counts for kBackOffSeconds from the latest failed report, or until a success is
  // recorded; after that the interfaces decide again.
  if (state.failed && SecondsSince(state.failedAt) < kBackOffSeconds) return NetworkReachability::NotReachable;
  if (!state.checked || SecondsSince(state.checkedAt) >= kInterfaceCheckSeconds) {
    state.interfaceUp = AnInterfaceIsUp();
    state.checkedAt = Clock::now();
    state.checked = true;
  }
  return state.interfaceUp ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Reachability::RecordOutcome(bool networkFailed) {
  State& state = TheState();
  state.failed = networkFailed;
  if (networkFailed) state.failedAt = Clock::now();
}

// Passing nothing lifts the override; outcomes recorded while it was set still count then.
void Reachability::Override(std::optional<NetworkReachability> state) { TheState().override = state; }

}  // namespace engine
