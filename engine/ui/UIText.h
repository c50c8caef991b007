// An interface label: text placed in its widget's rectangle by its horizontal alignment
// (left edge, middle, right edge) and vertical alignment (top, middle, bottom), in a
// colour, with an optional outline. It can wrap at the rectangle's width (between words,
// or anywhere in Chinese and Japanese; Korean between words) and pick the largest size
// from a range that fits the rectangle (best fit), sooner smaller than with a word cut. Its size is in canvas units; widths are estimated from the
// characters (wide ones count double, bold ones a little more), as the text's bounds are.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/TextRenderer.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

enum class VerticalAlignment { Top, Middle, Bottom };

class UIText : public TextRenderer, public UIGraphic, public ILayoutElement {
 public:
  explicit UIText(std::string text = {}, float fontSize = 40);

  // The text as given (what is drawn may have line breaks added by wrapping).
  const std::string& content() const { return _content; }
  void SetText(std::string text);
  void SetFontSize(float size);
  VerticalAlignment verticalAlignment() const { return _vertical; }
  void SetVerticalAlignment(VerticalAlignment v);
  bool wrap() const { return _wrap; }
  void SetWrap(bool wrap);
  // Best fit: the size is the largest from minSize to the font size that fits.
  void SetBestFit(float minSize);
  void ClearBestFit();
  bool bestFit() const { return _bestFitMin > 0; }
  // The size drawn after best fit.
  float shownFontSize() const { return fontSize(); }

  void FitRect(const Rect& rect) override;
  Vec2 PreferredSize() const override;

  // The estimated width of a text at a line height, in the same units.
  static float EstimateWidth(std::u32string_view text, float fontSize);
  static float EstimateWidth(std::string_view text, float fontSize);
  // How tall a line is drawn for a line height (the font's line skip).
  static constexpr float kLineSkip = 1.2f;

 private:
  std::string Wrapped(float size, float width, int& lines, bool& brokeWord) const;
  // How much wider than the width table the letters run (bold ones are wider).
  float Spread() const;
  void Refresh();

  std::string _content;
  float _maxSize;
  float _bestFitMin = 0;
  VerticalAlignment _vertical = VerticalAlignment::Middle;
  bool _wrap = false;
  bool _dirty = true;
  Rect _rect;
  int _lines = 1;
};

}  // namespace engine
