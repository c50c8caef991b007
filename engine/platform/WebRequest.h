// One web request's settings and its answer (see WebRequests, which sends them).
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct WebRequestLimits {
  long connectTimeoutMs = 10'000;
  long totalTimeoutMs = 30'000;
  // An answer slower than this many bytes a second for lowSpeedSeconds is given up.
  long lowSpeedBytesPerSecond = 32;
  long lowSpeedSeconds = 10;
  // The largest answer body kept; a larger one ends the request with an error.
  std::size_t maxAnswerBytes = 8 * 1024 * 1024;
  long maxRedirects = 3;
};

struct WebResponse {
  // Empty on success; otherwise why the request failed (transport, time-out, size, or an
  // HTTP status of 400 and above as "HTTP 404").
  std::string error;
  long status = 0;   // the HTTP status, 0 when none arrived
  std::string body;  // the answer body, also for an HTTP error status

  bool Ok() const { return error.empty(); }
};

using WebHeaders = std::vector<std::pair<std::string, std::string>>;
using WebForm = std::vector<std::pair<std::string, std::string>>;

}  // namespace engine
