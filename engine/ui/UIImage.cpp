/*
 * Draws a sprite over its widget's rectangle, whole, sliced or partly filled. The setters store
 * the mode and call UpdateRadial, which keeps the renderer's radial fill in step. Horizontal and
 * vertical fills work at draw time instead, as a clip cut from the rectangle that FitRect stored
 * last.
 */
#include "engine/ui/UIImage.h"

#include <algorithm>

#include "engine/art/PictureBook.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingLayers.h"

namespace engine {

UIImage::UIImage() : UIImage(Sprite("Shape/White")) {}

UIImage::UIImage(Sprite sprite) : SpriteRenderer(std::move(sprite)) {
  SetSortingLayerID(SortingLayers::kUI);
  SetCanvasOnly();
}

UIImage::UIImage(std::string_view spriteName) : UIImage(PictureBook::Shared().Get(spriteName)) {}

void UIImage::SetSliced(float border, float textureBorder) {
  _type = Type::Sliced;
  SetSlice(textureBorder, border);
  UpdateRadial();
}

void UIImage::SetType(Type type) {
  _type = type;
  UpdateRadial();
}

void UIImage::SetFilled(FillMethod method, FillOrigin origin, bool clockwise) {
  _type = Type::Filled;
  _fillMethod = method;
  _fillOrigin = origin;
  _fillClockwise = clockwise;
  UpdateRadial();
}

void UIImage::SetFillAmount(float amount) {
  _fillAmount = std::clamp(amount, 0.0f, 1.0f);
  UpdateRadial();
}

void UIImage::UpdateRadial() {
  if (_type != Type::Filled || _fillMethod != FillMethod::Radial360) {
    // Clears a sweep left from an earlier mode, which would otherwise still cut the picture.
    SetRadialFill(std::nullopt);
    return;
  }
  SetRadialFill(RadialFill{_fillAmount, _fillClockwise, _fillOrigin == FillOrigin::Start});
}

void UIImage::FitRect(const Rect& rect) {
  _rect = rect;
  SetSize(rect.size());
  const Vec2 size = rect.size();
  // Puts the pivot on the object's origin within the rectangle: x -50 and width 200 give 0.25. A
  // zero size takes the middle, avoiding a division by zero.
  SetPivot({size.x != 0 ? -rect.x / size.x : 0.5f, size.y != 0 ? -rect.y / size.y : 0.5f});
}

void UIImage::EnterDrawScope(DrawScope& scope) {
  if (_type != Type::Filled || _fillMethod == FillMethod::Radial360) return;
  Rect shown = _rect;
  if (_fillMethod == FillMethod::Horizontal) {
    shown.width = _rect.width * _fillAmount;
    // From the far end the start moves instead: x -100, width 200 and amount 0.25 show 50 units,
    // from 50 to 100.
    if (_fillOrigin == FillOrigin::End) shown.x = _rect.xMax() - shown.width;
  } else {
    shown.height = _rect.height * _fillAmount;
    if (_fillOrigin == FillOrigin::End) shown.y = _rect.yMax() - shown.height;
  }
  const Vec2 a = transform().TransformPoint({shown.x, shown.y, 0}).xy();
  const Vec2 b = transform().TransformPoint({shown.xMax(), shown.yMax(), 0}).xy();
  scope.ClipTo(Rect::FromCorners(a, b));
}

}  // namespace engine
