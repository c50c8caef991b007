/*
 * Finds a wine's picture or name by its type, with both lookups sharing one range check.
 */
#include "game/BarAssetConfig.h"

#include <cstddef>

#include "foundation/GameError.h"
#include "foundation/localization/LocalizedUtil.h"

namespace game {

const WineConfig& BarAssetConfig::WineOf(WineType wineType) const {
  const int index = static_cast<int>(wineType);
  // Checked before the conversion to an unsigned index, where -1 would become a huge number; 0 to
  // 2 pass.
  if (index < 0 || index >= kWineCount) throw foundation::GameError("不存在的类型");
  return wines[static_cast<std::size_t>(index)];
}

const engine::Sprite& BarAssetConfig::GetSpriteByType(WineType wineType) const { return WineOf(wineType).Wine.sprite(); }

std::string BarAssetConfig::GetNameByType(WineType wineType) const {
  return foundation::LocalizedUtil::ToLocalized(WineOf(wineType).Name);
}

}  // namespace game
