/*
 * Records the duration and draw calls of each frame and derives statistics from them on request.
 * End measures from the last Begin and hands over to Add, which also takes times measured
 * elsewhere. Add grows both lists together, so they stay equally long, and without frames every
 * statistic is 0.
 */
#include "engine/render/FrameTimer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace engine {

void FrameTimer::End(std::size_t drawCalls) {
  Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - _begin).count(), drawCalls);
}

void FrameTimer::Add(double seconds, std::size_t drawCalls) {
  _seconds.push_back(seconds);
  _drawCalls.push_back(drawCalls);
}

void FrameTimer::Clear() {
  _seconds.clear();
  _drawCalls.clear();
}

double FrameTimer::Percentile(double p) const {
  if (_seconds.empty()) return 0;
  // Sorts a copy, so the recorded frames keep their order.
  std::vector<double> sorted = _seconds;
  std::sort(sorted.begin(), sorted.end());
  // Ranks count from 1: for the median of five frames, 0.5 * 5 = 2.5 rounds up to rank 3, which is
  // index 2. A p of 0 gives rank 0 and takes the smallest time.
  const double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(sorted.size()));
  const std::size_t index = rank < 1 ? 0 : static_cast<std::size_t>(rank) - 1;
  return sorted[std::min(index, sorted.size() - 1)];
}

double FrameTimer::Mean() const {
  return _seconds.empty() ? 0 : std::accumulate(_seconds.begin(), _seconds.end(), 0.0) / static_cast<double>(_seconds.size());
}

double FrameTimer::MeanDrawCalls() const {
  if (_drawCalls.empty()) return 0;
  // The size_t start value makes the sum run in size_t rather than int.
  return static_cast<double>(std::accumulate(_drawCalls.begin(), _drawCalls.end(), std::size_t{0})) /
         static_cast<double>(_drawCalls.size());
}

std::size_t FrameTimer::MaxDrawCalls() const {
  return _drawCalls.empty() ? 0 : *std::max_element(_drawCalls.begin(), _drawCalls.end());
}

std::string FrameTimer::Summary() const {
  char line[160];
  // Times are kept in seconds, hence the factor 1e3; snprintf cuts the line off if it would
  // outgrow the buffer.
  std::snprintf(line, sizeof line, "frames %zu  median %.3f ms  p99 %.3f ms  mean %.3f ms  draw calls %.1f (max %zu)",
                count(), Median() * 1e3, Percentile(99) * 1e3, Mean() * 1e3, MeanDrawCalls(), MaxDrawCalls());
  return line;
}

}  // namespace engine
