// The floating money label a customer raises for each item eaten: it rises one unit,
// holds, fades out (icon and text together) and destroys itself, or, kept by a pool,
// hides there until it is shown again.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace game {

class ClientMoneyPopupPool;

class ClientMoneyPopup : public engine::Component {
 public:
  static constexpr float kRise = 1.0f;
  static constexpr float kRiseSeconds = 0.4f;
  static constexpr float kHoldSeconds = 0.3f;
  static constexpr float kFadeSeconds = 0.3f;

  // Authored with the label template.
  engine::Ref<engine::SpriteRenderer> icon;
  engine::Ref<engine::TextRenderer> text;

  void SetValue(const std::string& value);

  // From now on the label goes to pool when it has played out (destroyed as before once
  // the pool is gone). Given while the label still looks as its template made it: that
  // look is what it shows again.
  void KeepIn(const std::shared_ptr<ClientMoneyPopupPool>& pool);
  // Shows a kept label again at position exactly as a new copy of its template would be:
  // its first look, drawn over the labels raised before it, its sequence beginning in
  // the next frame, where Start would begin it.
  void PlayAgain(engine::Vec3 position);

 protected:
  void Start() override { Play(); }

 private:
  struct Look {
    engine::Color icon, text;
    std::string value;
  };

  void Play();
  void PlayedOut();
  void SetAlpha(float alpha);

  std::weak_ptr<ClientMoneyPopupPool> _pool;
  std::optional<Look> _firstLook;
};

}  // namespace game
