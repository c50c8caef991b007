// Draws frames on the processor into an image: screenshots, benchmarks, no display needed.
//
// Quads are parallelograms (sprites under any rotation and scale), triangles any shape;
// texels are sampled at the nearest point and blended over the image with their alpha
// times the tint's.
#pragma once

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine {

class SoftwareRenderer final : public Renderer {
 public:
  SoftwareRenderer(int width, int height) : _target(width, height, {0, 0, 0, 255}) {}

  std::string_view name() const override { return "software"; }
  void Draw(const DrawFrame& frame) override;
  const Image& image() const { return _target; }

 private:
  void DrawQuad(const DrawVertex* corners, const Image& texture, bool opaque);
  void DrawTriangle(const DrawVertex* corners, const Image& texture);
  Image _target;
};

}  // namespace engine
