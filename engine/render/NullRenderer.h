// The backend of tests and headless runs: draws nothing, counts what it was given.
#pragma once

#include <cstdint>

#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer final : public Renderer {
 public:
  std::string_view name() const override { return "null"; }
  void Draw(const DrawFrame& frame) override {
    ++_frames;
    _lastBatches = frame.batches.size();
    _lastQuads = frame.quadCount();
  }
  std::uint64_t frames() const { return _frames; }
  std::size_t lastBatches() const { return _lastBatches; }
  std::size_t lastQuads() const { return _lastQuads; }

 private:
  std::uint64_t _frames = 0;
  std::size_t _lastBatches = 0;
  std::size_t _lastQuads = 0;
};

}  // namespace engine
