// An interface picture: a sprite (plain white unless set) over its widget's rectangle,
// drawn in one of three ways:
//   Simple  stretched over the rectangle;
//   Sliced  nine-sliced, its corners keeping their size (panels, buttons, frames);
//   Filled  only a share of it shown, from one edge (progress bars, timers): the fill
//           clips what lies on the image's object and under it.
#pragma once

#include "engine/render/IDrawScope.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

class UIImage : public SpriteRenderer, public UIGraphic, public IDrawScope {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical };
  // Horizontal fills grow from the left or the right, vertical ones from the bottom or top.
  enum class FillOrigin { Start, End };

  UIImage();
  explicit UIImage(Sprite sprite);
  // An art-catalogue picture by name.
  explicit UIImage(std::string_view spriteName);

  Type type() const { return _type; }
  void SetType(Type type) { _type = type; }
  // Sliced, the corners keeping border canvas units; textureBorder is the share of the
  // picture that makes a corner (0.3 for the catalogue's panels).
  void SetSliced(float border, float textureBorder = 0.3f);
  // Filled by method from origin, showing amount (0..1) of the picture.
  void SetFilled(FillMethod method, FillOrigin origin = FillOrigin::Start);
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  FillMethod fillMethod() const { return _fillMethod; }

  void FitRect(const Rect& rect) override;
  void EnterDrawScope(DrawScope& scope) override;

 private:
  Type _type = Type::Simple;
  FillMethod _fillMethod = FillMethod::Horizontal;
  FillOrigin _fillOrigin = FillOrigin::Start;
  float _fillAmount = 1;
  Rect _rect;
};

}  // namespace engine
