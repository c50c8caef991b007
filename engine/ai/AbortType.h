// Which running branches a composite's guarding conditions may abort when their result changes.
#pragma once

namespace engine {

enum class AbortType {
  None,           // the conditions are tested once, when the composite reaches them
  Self,           // re-tested every tick while a later child of the same composite runs
  LowerPriority,  // re-tested every tick while a later sibling of the composite runs
  Both,           // Self and LowerPriority
};

constexpr bool AbortsSelf(AbortType type) { return type == AbortType::Self || type == AbortType::Both; }
constexpr bool AbortsLowerPriority(AbortType type) {
  return type == AbortType::LowerPriority || type == AbortType::Both;
}

}  // namespace engine
