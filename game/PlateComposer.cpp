/*
 * Turns dish levels into a plate plan by way of one composer per serving style, chosen in Compose.
 * The hot-pot and Chinese composers first pick a single leading dish, while the dessert composer
 * collects items from several dishes. Each then asks the config for the positions that fit its
 * count and pairs them by index with templates and worths. No state is kept between calls.
 */
#include "game/PlateComposer.h"

#include <cstddef>
#include <vector>

#include "foundation/GameError.h"

namespace game {
namespace {

std::size_t At(int index) { return static_cast<std::size_t>(index); }

constexpr std::size_t kMaxDessertItems = CookHearthAssetConfig::kMaxItems;

}  // namespace

PlatePlan PlateComposer::Compose(const CookHearthAssetConfig& config, const FoodLevels& levels,
                                 const DishValue& value, float factor) {
  switch (config.servingType) {
    case ServingType::HotPot: return ComposeHotPot(config, levels, value, factor);
    case ServingType::Chinese: return ComposeChinese(config, levels, value, factor);
    case ServingType::Dessert: return ComposeDessert(config, levels, value, factor);
  }
  throw foundation::GameError("不存在的类型");
}

// Scans down from index 3, so the highest dish wins even at a lower level: levels {4, 0, 1, 0}
// give index 2 at level 1.
PlateComposer::LeadingDish PlateComposer::FindLeadingDish(const FoodLevels& levels) {
  for (int type = 3; type >= 0; --type)
    if (levels[At(type)] >= 1) return {static_cast<FoodType>(type), levels[At(type)]};
  throw foundation::GameError("不合法的数值!!!");
}

PlatePlan PlateComposer::ComposeHotPot(const CookHearthAssetConfig& config, const FoodLevels& levels,
                                       const DishValue& value, float factor) {
  const LeadingDish dish = FindLeadingDish(levels);
  const std::vector<engine::Vec2> positions = config.GetPos(ServingType::HotPot, dish.level);
  // Each dish has a run of consecutive templates: the pot's at first, its ingredients' right after
  // it. Position 0 is likewise the pot's, so level 2 needs three positions.
  const int first = static_cast<int>(dish.type) * CookHearthAssetConfig::kHotPotItemsPerFood;
  const double worth = value(dish.type) * factor;
  PlatePlan plan;
  plan.pot = PlatePlan::Item{{0, config.hotPotFoods.at(At(first))}, positions[0], 0, 0};
  for (int i = 1; i <= dish.level; ++i)
    plan.items.push_back({{worth, config.hotPotFoods.at(At(first + i))}, positions[At(i)], i, 0});
  return plan;
}

PlatePlan PlateComposer::ComposeChinese(const CookHearthAssetConfig& config, const FoodLevels& levels,
                                        const DishValue& value, float factor) {
  const LeadingDish dish = FindLeadingDish(levels);
  const std::vector<engine::Vec2> positions = config.GetPos(ServingType::Chinese, dish.level);
  const int first = static_cast<int>(dish.type) * CookHearthAssetConfig::kChineseItemsPerFood;
  const double v = value(dish.type);
  PlatePlan plan;
  for (int k = 0; k < dish.level; ++k) {
    const float weight = kChineseWeights[dish.level - 1][k];
    // At level 3 with v 10 and factor 1, the weights 0.6, 0.2 and 0.2 give worths of about 18, 6
    // and 6.
    const double worth = v * dish.level * static_cast<double>(weight) * static_cast<double>(factor);
    plan.items.push_back({{worth, config.chineseFoods.at(At(first + k))}, positions[At(k)], k + 1, k == 0 ? 1 : 0});
  }
  return plan;
}

PlatePlan PlateComposer::ComposeDessert(const CookHearthAssetConfig& config, const FoodLevels& levels,
                                        const DishValue& value, float factor) {
  std::vector<FoodType> types;
  // Both loops stop at the cap, so low dishes drop out first: levels {2, 1, 0, 3} give types 3, 3,
  // 3, 1.
  for (int type = 3; type >= 0 && types.size() < kMaxDessertItems; --type)
    for (int level = 0; level < levels[At(type)] && types.size() < kMaxDessertItems; ++level)
      types.push_back(static_cast<FoodType>(type));
  const std::vector<engine::Vec2> positions = config.GetPos(ServingType::Dessert, static_cast<int>(types.size()));
  PlatePlan plan;
  for (std::size_t i = 0; i < types.size(); ++i) {
    const double worth = value(types[i]) * factor;
    plan.items.push_back({{worth, config.dessertFoods.at(At(static_cast<int>(types[i])))}, positions[i],
                          static_cast<int>(i) + 1, 0});
  }
  return plan;
}

}  // namespace game
