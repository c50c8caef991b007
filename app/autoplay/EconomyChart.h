// The economy of one headless game at a glance: balance and income per second against game
// time, money on a logarithmic scale, the openings of restaurants marked; drawn with the
// engine's canvas and fonts into a PNG.
#pragma once

#include <filesystem>

#include "app/autoplay/AutoplayTimeline.h"
#include "engine/render/Image.h"

namespace app {

class EconomyChart {
 public:
  static constexpr int kWidth = 1400;
  static constexpr int kHeight = 800;

  static engine::Image Draw(const AutoplayTimeline& timeline);
  // False (logged) when the file cannot be written.
  static bool Write(const AutoplayTimeline& timeline, const std::filesystem::path& path);
};

}  // namespace app
