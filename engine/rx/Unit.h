// The value of a stream whose notices carry nothing (a destroy notice, an event without arguments).
#pragma once

namespace engine {

struct Unit {
  constexpr bool operator==(const Unit&) const = default;
};

}  // namespace engine
