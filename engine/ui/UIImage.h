// An interface picture: a sprite (plain white unless set) over its widget's rectangle,
// drawn in one of three ways:
//   Simple  stretched over the rectangle;
//   Sliced  nine-sliced, its corners keeping their size (panels, buttons, frames);
//   Filled  only a share of it shown, from one edge (progress bars): the fill clips what
//           lies on the image's object and under it; or swept round its centre (Radial360,
//           radial timers), which cuts the picture itself into a fan of triangles and
//           draws it whole (not nine-sliced).
#pragma once

#include "engine/render/IDrawScope.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

class UIImage : public SpriteRenderer, public UIGraphic, public IDrawScope {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal fills grow from the left or the right, vertical ones from the bottom or top,
  // radial ones from the top or the bottom.
  enum class FillOrigin { Start, End };

  UIImage();
  explicit UIImage(Sprite sprite);
  // An art-catalogue picture by name.
  explicit UIImage(std::string_view spriteName);

  Type type() const { return _type; }
  void SetType(Type type);
  // Sliced, the corners keeping border canvas units; textureBorder is the share of the
  // picture that makes a corner (0.3 for the catalogue's panels).
  void SetSliced(float border, float textureBorder = 0.3f);
  // Filled by method from origin, showing amount (0..1) of the picture; a radial fill
  // sweeps clockwise unless told otherwise.
  void SetFilled(FillMethod method, FillOrigin origin = FillOrigin::Start, bool clockwise = true);
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  FillMethod fillMethod() const { return _fillMethod; }
  bool fillClockwise() const { return _fillClockwise; }

  void FitRect(const Rect& rect) override;
  void EnterDrawScope(DrawScope& scope) override;

 private:
  // Hands the radial fill to the drawing, or takes it back when the image is not one.
  void UpdateRadial();

  Type _type = Type::Simple;
  FillMethod _fillMethod = FillMethod::Horizontal;
  FillOrigin _fillOrigin = FillOrigin::Start;
  float _fillAmount = 1;
  bool _fillClockwise = true;
  Rect _rect;
};

}  // namespace engine
