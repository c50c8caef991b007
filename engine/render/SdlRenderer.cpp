/*
 * Replays a finished frame through SDL in painting order: side bars, background, then the batches,
 * and last the present. Textures are cached per frame slot and recognised by image pointer and
 * version, while the vertex and index buffers are refilled for each batch. The flags and the
 * viewport are read through pointers, so they have to outlive this object.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/SideArt.h"

namespace engine {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const bool* minimized, const bool* focused, const SDL_Rect* viewport)
    : _renderer(renderer), _minimized(minimized), _focused(focused), _viewport(viewport) {
  SDL_RendererInfo info;
  // If SDL gives no information, the name stays "sdl".
  if (SDL_GetRendererInfo(renderer, &info) == 0) _name = info.name;
}

// SDL frees a renderer's textures along with it, so this object has to go before the SDL_Renderer
// does.
SdlRenderer::~SdlRenderer() {
  for (auto& t : _textures)
    if (t.texture) SDL_DestroyTexture(t.texture);
}

// Without focus each call advances the counter, though the method is const: five calls answer
// false and the sixth true. Asking more than once per frame would change the pace.
bool SdlRenderer::CanDraw() const {
  if (*_minimized) return false;
  if (*_focused) return true;
  return ++_backgroundFrames % kBackgroundEvery == 0;
}

void SdlRenderer::Draw(const DrawFrame& frame) {
  // The previous frame left its own viewport set; the side patches are placed in window
  // coordinates and need the whole target.
  SDL_RenderSetViewport(_renderer, nullptr);
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
  SDL_RenderClear(_renderer);
  DrawSides(frame);
  SDL_RenderSetViewport(_renderer, _viewport);
  // Filled as a rectangle because SDL_RenderClear ignores the viewport and would wipe the bars
  // just drawn.
  SDL_SetRenderDrawColor(_renderer, frame.clear.r, frame.clear.g, frame.clear.b, 255);
  SDL_Rect whole{0, 0, _viewport->w, _viewport->h};
  SDL_RenderFillRect(_renderer, &whole);
  Upload(frame);
  bool beyond = false;  // the SDL viewport in use: the game's, or the whole window
  for (const DrawBatch& batch : frame.batches) {
    // A batch whose slot is out of range or has no texture is skipped and the rest are still
    // drawn.
    if (batch.texture < 0 || static_cast<std::size_t>(batch.texture) >= _textures.size()) continue;
    SDL_Texture* texture = _textures[static_cast<std::size_t>(batch.texture)].texture;
    if (!texture) continue;
    if (batch.beyond != beyond) {
      beyond = batch.beyond;
      SDL_RenderSetViewport(_renderer, beyond ? nullptr : _viewport);
    }
    // On the whole window the game's origin is no longer at zero, so the viewport's corner is
    // added: with x = 690, a vertex at 10 lands at 700.
    FillGeometry(frame, batch, beyond ? static_cast<float>(_viewport->x) : 0, beyond ? static_cast<float>(_viewport->y) : 0);
    SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
  }
  SDL_RenderPresent(_renderer);
}

void SdlRenderer::DrawSides(const DrawFrame& frame) {
  int width = 0, height = 0;
  // Nothing to paint when the viewport is as wide as the window.
  if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0 || _viewport->w >= width) return;
  SideArt::Paint(_sidePatches, {frame.clear, frame.sideWall, frame.sideTrim}, width, height, _viewport->x,
                 _viewport->w);
  for (const SideArt::Patch& p : _sidePatches) {
    SDL_SetRenderDrawColor(_renderer, p.color.r, p.color.g, p.color.b, 255);
    const SDL_Rect rect{p.x, p.y, p.w, p.h};
    SDL_RenderFillRect(_renderer, &rect);
  }
}

void SdlRenderer::Upload(const DrawFrame& frame) {
  // The list only grows; the texture of a slot no longer used is kept until the destructor.
  if (_textures.size() < frame.textures.size()) _textures.resize(frame.textures.size());
  for (std::size_t i = 0; i < frame.textures.size(); ++i) {
    const DrawTexture& wanted = frame.textures[i];
    Uploaded& have = _textures[i];
    if (!wanted.image || wanted.image->empty()) continue;
    if (have.image == wanted.image && have.version == wanted.version) continue;
    // An SDL texture cannot change its size, so a grown atlas gets a new one, while changed pixels
    // at the same size reuse the old.
    if (!have.texture || have.width != wanted.image->width() || have.height != wanted.image->height()) {
      if (have.texture) SDL_DestroyTexture(have.texture);
      have.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       wanted.image->width(), wanted.image->height());
      if (!have.texture) {
        Log::Error("cannot make a ", wanted.image->width(), "x", wanted.image->height(), " texture: ", SDL_GetError());
        continue;
      }
      SDL_SetTextureBlendMode(have.texture, SDL_BLENDMODE_BLEND);
      have.width = wanted.image->width();
      have.height = wanted.image->height();
    }
    // The pitch is the length of a row in bytes, at four bytes a pixel.
    SDL_UpdateTexture(have.texture, nullptr, wanted.image->pixels().data(), wanted.image->width() * 4);
    have.image = wanted.image;
    have.version = wanted.version;
  }
}

void SdlRenderer::FillGeometry(const DrawFrame& frame, const DrawBatch& batch, float dx, float dy) {
  _vertices.clear();
  _indices.clear();
  // The frame was built for the screen size; the viewport may differ by rounding.
  const float sx = static_cast<float>(_viewport->w) / static_cast<float>(std::max(frame.width, 1));
  const float sy = static_cast<float>(_viewport->h) / static_cast<float>(std::max(frame.height, 1));
  auto put = [&](const DrawVertex& v) {
    _vertices.push_back({{v.x * sx + dx, v.y * sy + dy}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}});
  };
  // first and count are in whole quads or triangles, hence the factors 4 and 3 below.
  for (std::size_t i = batch.first; i < batch.first + batch.count; ++i) {
    // Indices count from the start of this batch's own vertices: the second quad has base 4 and
    // gives 4, 5, 6, 4, 6, 7.
    const int base = static_cast<int>(_vertices.size());
    if (batch.kind == DrawBatch::Kind::Triangles) {
      // A triangle is tinted by its first corner, as the software renderer does.
      for (std::size_t k = 0; k < 3; ++k) {
        DrawVertex v = frame.triangles[i * 3 + k];
        v.color = frame.triangles[i * 3].color;
        put(v);
      }
      for (int k : {0, 1, 2}) _indices.push_back(base + k);
      continue;
    }
    for (std::size_t k = 0; k < 4; ++k) put(frame.vertices[i * 4 + k]);
    for (int k : {0, 1, 2, 0, 2, 3}) _indices.push_back(base + k);
  }
}

}  // namespace engine
