// Frame-time statistics for benchmark runs: median, percentiles and draw calls per frame.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class FrameTimer {
 public:
  // Times one frame from Begin to End on the steady clock.
  void Begin() { _begin = std::chrono::steady_clock::now(); }
  void End(std::size_t drawCalls = 0);
  void Add(double seconds, std::size_t drawCalls = 0);
  void Clear();

  std::size_t count() const { return _seconds.size(); }
  // The p-th percentile (0..100) of the frame times in seconds, nearest rank; 0 without frames.
  double Percentile(double p) const;
  double Median() const { return Percentile(50); }
  double Mean() const;
  double MeanDrawCalls() const;
  std::size_t MaxDrawCalls() const;
  // "frames 600  median 1.234 ms  p99 2.345 ms  mean 1.300 ms  draw calls 3.0 (max 4)"
  std::string Summary() const;

 private:
  std::chrono::steady_clock::time_point _begin;
  std::vector<double> _seconds;
  std::vector<std::size_t> _drawCalls;
};

}  // namespace engine
