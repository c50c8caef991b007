// The keys the game reacts to: Back (Escape on a desktop) and focus navigation.
#pragma once

namespace engine {

enum class Key { Back, Up, Down, Left, Right, Enter };

}  // namespace engine
