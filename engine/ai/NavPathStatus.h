// How far a searched path goes.
#pragma once

namespace engine {

enum class NavPathStatus {
  Complete,  // to the destination (or, when that is not walkable, its nearest walkable point)
  Partial,   // the destination cannot be reached; the path ends at the nearest reachable point
  Invalid,   // no walkable floor at all: there is no path
};

}  // namespace engine
