// The backend of tests and headless runs: draws nothing, counts what it was given. One
// that skips frames (a headless game) says so through CanDraw, so no frame is even built.
#pragma once

#include <cstdint>

#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer final : public Renderer {
 public:
  enum class Frames { Taken, Skipped };

  explicit NullRenderer(Frames frames = Frames::Taken) : _frames(frames) {}

  std::string_view name() const override { return "null"; }
  bool CanDraw() const override { return _frames == Frames::Taken; }
  void Draw(const DrawFrame& frame) override {
    ++_drawn;
    _lastBatches = frame.batches.size();
    _lastQuads = frame.quadCount();
  }
  std::uint64_t frames() const { return _drawn; }
  std::size_t lastBatches() const { return _lastBatches; }
  std::size_t lastQuads() const { return _lastQuads; }

 private:
  Frames _frames;
  std::uint64_t _drawn = 0;
  std::size_t _lastBatches = 0;
  std::size_t _lastQuads = 0;
};

}  // namespace engine
