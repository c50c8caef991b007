// The floating money label a customer raises for each item it eats: it rises one unit,
// holds, fades out (icon and text together) and destroys itself.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace game {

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

 protected:
  void Start() override;

 private:
  void SetAlpha(float alpha);
};

}  // namespace game
