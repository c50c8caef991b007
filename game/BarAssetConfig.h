// The bar's authored asset: the barman's portrait and the three wines, one per WineType in order.
#pragma once

#include <array>
#include <string>

#include "engine/render/Sprite.h"
#include "game/WineConfig.h"
#include "game/data/config/WineType.h"

namespace game {

class BarAssetConfig {
 public:
  static constexpr int kWineCount = 3;

  engine::Sprite profilePicture;
  std::array<WineConfig, kWineCount> wines;

  // The wine's picture and its localized name; both throw "不存在的类型" outside the three wines.
  const engine::Sprite& GetSpriteByType(WineType wineType) const;
  std::string GetNameByType(WineType wineType) const;

 private:
  const WineConfig& WineOf(WineType wineType) const;
};

}  // namespace game
