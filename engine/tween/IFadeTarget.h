// Anything whose opacity a fade tween can drive: sprites, texts, widget groups. A class
// that already has `float alpha() const` and `void SetAlpha(float)` implements it by
// naming it as a base. Fade tweens need the implementer to be a Component.
#pragma once

namespace engine {

class IFadeTarget {
 public:
  virtual ~IFadeTarget() = default;
  virtual float alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};

}  // namespace engine
