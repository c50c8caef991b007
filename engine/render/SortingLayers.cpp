/*
 * Maps layer names to ids and back through one table whose positions are the ids, so its order
 * must match the header's constants.
 */
#include "engine/render/SortingLayers.h"

#include <array>

namespace engine {
namespace {
constexpr std::array<std::string_view, 5> kNames = {"Default", "TableFood", "HumanFood", "UI", "Overlay"};
}  // namespace

std::span<const std::string_view> SortingLayers::Names() { return kNames; }
int SortingLayers::Count() { return static_cast<int>(kNames.size()); }

int SortingLayers::IdOf(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<int>(i);
  return -1;
}

std::string_view SortingLayers::NameOf(int id) {
  // Both bounds are tested before the cast, so a negative id never becomes a huge index.
  return id >= 0 && id < Count() ? kNames[static_cast<std::size_t>(id)] : kNames[0];
}

}  // namespace engine
