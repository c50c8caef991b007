// World-space text: a string drawn at its object's transform in a colour, size and alignment.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/render/Drawable.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class TextRenderer : public Drawable {
 public:
  TextRenderer() = default;
  explicit TextRenderer(std::string text, float fontSize = 0.5f) : _text(std::move(text)), _fontSize(fontSize) {}

  const std::string& text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  // The line height in world units.
  float fontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size > 0 ? size : 0; }
  // Where the object's position sits on the line: its left end, middle or right end.
  TextAlignment alignment() const { return _alignment; }
  void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
  // Where the alignment point sits, in the object's local units (origin by default).
  Vec2 anchorOffset() const { return _anchorOffset; }
  void SetAnchorOffset(Vec2 offset) { _anchorOffset = offset; }
  bool bold() const { return _bold; }
  void SetBold(bool bold) { _bold = bold; }
  // A dark rim keeps light text readable over busy art; alpha 0 draws none.
  Color outlineColor() const { return _outline; }
  void SetOutlineColor(Color color) { _outline = color; }
  // The range of its own scale that the text is animated through (a pulse), if any: the
  // renderer makes the glyphs of every size in it whenever the text or its size changes,
  // so the animation itself renders none (nor allocates). {1, 1}: no range.
  float smallestScale() const { return _smallestScale; }
  float largestScale() const { return _largestScale; }
  void SetScaleRange(float smallest, float largest) {
    _smallestScale = smallest > 0 ? smallest : 1;
    _largestScale = largest > _smallestScale ? largest : _smallestScale;
  }

  // The size of the text in local units, estimated from its characters (wide ones count
  // double) without a font; the drawing backend lays glyphs out within about this box.
  Vec2 EstimatedSize() const;
  Rect bounds() const override;

 private:
  friend class RenderSystem;

  std::string _text;
  float _fontSize = 0.5f;
  TextAlignment _alignment = TextAlignment::Center;
  Vec2 _anchorOffset;
  bool _bold = false;
  Color _outline = Color::Clear();
  float _smallestScale = 1, _largestScale = 1;
  mutable std::uint64_t _sizesMade = 0;  // the renderer's note of the text and sizes it made ready
};

}  // namespace engine
