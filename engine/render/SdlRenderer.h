// Draws frames with SDL's renderer into a window: one texture per frame texture (uploaded
// again only when it changed), one geometry call per batch of quads or triangles, inside
// the letterboxed viewport, with SideArt on the bars beside it; batches marked beyond are
// drawn over the whole window, moved by the viewport's corner and not cut at its edges.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SideArt.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SdlRenderer final : public Renderer {
 public:
  // The flags and the viewport belong to the window and are read at every frame.
  SdlRenderer(SDL_Renderer* renderer, const bool* minimized, const bool* focused, const SDL_Rect* viewport);
  ~SdlRenderer() override;

  std::string_view name() const override { return _name; }
  // Minimised or hidden: nothing; in the background without focus: every sixth frame.
  bool CanDraw() const override;
  void Draw(const DrawFrame& frame) override;

 private:
  struct Uploaded {
    SDL_Texture* texture = nullptr;
    const Image* image = nullptr;
    std::uint64_t version = 0;
    int width = 0, height = 0;
  };
  static constexpr unsigned kBackgroundEvery = 6;

  // The bars beside a viewport narrower than the window: SideArt's patches.
  void DrawSides(const DrawFrame& frame);
  void Upload(const DrawFrame& frame);
  // dx, dy: where the frame's origin lies on the current SDL viewport.
  void FillGeometry(const DrawFrame& frame, const DrawBatch& batch, float dx, float dy);

  SDL_Renderer* _renderer;
  const bool* _minimized;
  const bool* _focused;
  const SDL_Rect* _viewport;
  mutable unsigned _backgroundFrames = 0;
  std::string _name = "sdl";
  std::vector<Uploaded> _textures;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
  std::vector<SideArt::Patch> _sidePatches;
};

}  // namespace engine
