/*
 * Writes an event as one debug log line, for example "statistics: id name=value", keeping the
 * order of the parameters.
 */
#include "game/data/stats/StatReporter.h"

#include <sstream>

#include "engine/core/Log.h"

namespace game {

void StatReporter::Trigger(std::string_view id, const Params& params) {
  std::ostringstream line;
  line << "statistics: " << id;
  for (const auto& [name, value] : params) line << ' ' << name << '=' << value;
  engine::Log::Debug(line.str());
}

}  // namespace game
