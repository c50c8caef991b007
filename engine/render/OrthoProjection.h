// The mapping between world units and screen pixels of an orthographic camera.
#pragma once

#include "engine/math/Vec2.h"

namespace engine {

struct OrthoProjection {
  Vec2 center;                   // the world point at the middle of the screen
  float orthographicSize = 9.6f;  // half the visible height in world units
  float screenWidth = 540;
  float screenHeight = 960;

  float pixelsPerUnit() const { return screenHeight / (2 * orthographicSize); }
  Vec2 visibleSize() const {
    const float h = 2 * orthographicSize;
    return {h * screenWidth / screenHeight, h};
  }
  // Screen pixels from the bottom-left, y up.
  Vec2 WorldToScreen(Vec2 world) const {
    const float ppu = pixelsPerUnit();
    return {(world.x - center.x) * ppu + screenWidth / 2, (world.y - center.y) * ppu + screenHeight / 2};
  }
  Vec2 ScreenToWorld(Vec2 screen) const {
    const float ppu = pixelsPerUnit();
    return {(screen.x - screenWidth / 2) / ppu + center.x, (screen.y - screenHeight / 2) / ppu + center.y};
  }
  // The projection with the world's width exactly filling the screen (see Screen::kWorldWidth).
  static OrthoProjection FitWidth(Vec2 center, float worldWidth, float width, float height) {
    return {center, worldWidth / (2 * width / height), width, height};
  }
};

}  // namespace engine
