// Draws frames on the processor into an image: screenshots, benchmarks, no display needed.
//
// Quads are parallelograms (sprites under any rotation and scale), triangles any shape;
// texels are sampled at the nearest point and blended over the image with their alpha
// times the tint's.
//
// By default the frame fills the image. With a viewport, the image is a wider output (a
// television's 1920 x 1080): the frame is drawn into the viewport and cut at its edges,
// SideArt paints the bars beside it, and batches marked beyond are drawn uncut, moved by
// the viewport's corner, as the window shows them.
#pragma once

#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SideArt.h"

namespace engine {

class SoftwareRenderer final : public Renderer {
 public:
  SoftwareRenderer(int width, int height) : _target(width, height, {0, 0, 0, 255}) {}

  std::string_view name() const override { return "software"; }
  void Draw(const DrawFrame& frame) override;
  const Image& image() const { return _target; }
  // The frame's place in the image (pixels from the top-left), which keeps its size.
  void SetViewport(int x, int y, int width, int height);

 private:
  struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the pixels drawn to: x0 <= x < x1, y0 <= y < y1
  };
  static const Image* TextureOf(const DrawFrame& frame, const DrawBatch& batch);
  // Clears the image for the frame. A first quad that is opaque and spans the screen (a
  // room's floor) hides the old frame anyway: it is drawn at once instead, and only if it
  // left pixels out is the image cleared under it. The number of quads so drawn (0 or 1).
  std::size_t Clear(const DrawFrame& frame);
  bool SpansScreen(const DrawVertex* corners) const;
  void DrawShapes(const DrawFrame& frame, const DrawBatch& batch, const Image& texture);
  // The number of pixels it wrote.
  std::size_t DrawQuad(const DrawVertex* corners, const Image& texture, bool opaque);
  void DrawTriangle(const DrawVertex* corners, const Image& texture);
  void PaintSides(const DrawFrame& frame);
  Image _target;
  bool _viewportSet = false;
  Box _viewport;
  Box _clip;             // where the shapes now drawn may land
  float _dx = 0, _dy = 0;  // and how far they move from the frame's pixels
  std::vector<SideArt::Patch> _sides;
  std::vector<Rgba> _texels;  // one row of a quad's texels, sampled before they are blended
};

}  // namespace engine
