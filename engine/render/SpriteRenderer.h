// Draws a sprite of the art catalogue at its object's transform, tinted, in its sorting layer.
#pragma once

#include <array>
#include <optional>

#include "engine/math/Vec2.h"
#include "engine/render/Drawable.h"
#include "engine/render/RadialFill.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Drawable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite sprite) : _sprite(std::move(sprite)) {}

  const Sprite& sprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

  // The drawn size in the object's local units: the sprite's natural size unless set.
  Vec2 size() const { return _size ? *_size : _sprite.size; }
  void SetSize(Vec2 size) { _size = size; }
  void ResetSize() { _size.reset(); }

  // The point of the picture at the object's position: the sprite's own unless set.
  Vec2 pivot() const { return _pivot ? *_pivot : _sprite.pivot; }
  void SetPivot(Vec2 pivot) { _pivot = pivot; }

  // Nine-slice drawing: the picture's edges (textureBorder, a share 0..0.5 of its width and
  // height) keep drawnBorder local units while the middle stretches, so rounded panels keep
  // their corners at any size. A drawn border of 0 turns it off.
  void SetSlice(float textureBorder, float drawnBorder) {
    _sliceTexture = textureBorder < 0 ? 0 : textureBorder > 0.5f ? 0.5f : textureBorder;
    _sliceDrawn = drawnBorder > 0 ? drawnBorder : 0;
  }
  bool sliced() const { return _sliceDrawn > 0 && _sliceTexture > 0; }
  float sliceTextureBorder() const { return _sliceTexture; }
  float sliceDrawnBorder() const { return _sliceDrawn; }

  // Only the part a radial fill sweeps is drawn (a timer's ring); none draws it all.
  const std::optional<RadialFill>& radialFill() const { return _radial; }
  void SetRadialFill(std::optional<RadialFill> fill) { _radial = fill; }

  bool flipX() const { return _flipX; }
  void SetFlipX(bool flip) { _flipX = flip; }
  bool flipY() const { return _flipY; }
  void SetFlipY(bool flip) { _flipY = flip; }

  // The four corners in world units: bottom-left, bottom-right, top-right, top-left.
  std::array<Vec2, 4> WorldCorners() const;
  Rect bounds() const override;

 private:
  Sprite _sprite;
  std::optional<Vec2> _size;
  std::optional<Vec2> _pivot;
  float _sliceTexture = 0;
  float _sliceDrawn = 0;
  std::optional<RadialFill> _radial;
  bool _flipX = false;
  bool _flipY = false;
};

}  // namespace engine
