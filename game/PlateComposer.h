// Composes the plate a chef makes from his serving style, his four dish levels, the dishes'
// base values and his attribute factor. Pure: it reads the asset and makes nothing.
//
// v(t) is the base value of dish t and f the attribute factor (single precision).
//   Hot pot:  the leading dish t at level L: the pot and L ingredients, each worth v(t) * f.
//   Chinese:  L items of the leading dish; item k is worth v(t) * L * w(L, k) * f, with the
//             single-precision weights of kChineseWeights; item 0 is drawn one step higher.
//   Dessert:  one item per dish level, highest dish first, at most four; each v(type) * f.
// The leading dish is the highest of Food4 ... Food1 whose level is at least 1.
#pragma once

#include <array>
#include <functional>

#include "game/CookHearthAssetConfig.h"
#include "game/PlatePlan.h"
#include "game/data/config/FoodType.h"

namespace game {

class PlateComposer {
 public:
  using FoodLevels = std::array<int, 4>;  // indexed by FoodType
  using DishValue = std::function<double(FoodType)>;

  // w(L, k): row L - 1, column k.
  static constexpr float kChineseWeights[4][4] = {
      {1.0f, 0, 0, 0}, {0.8f, 0.1f, 0, 0}, {0.6f, 0.2f, 0.2f, 0}, {0.5f, 0.2f, 0.2f, 0.1f}};

  // Throws "不合法的数值!!!" when a Chinese or hot-pot chef has no dish at level 1 or more,
  // "参数错误!!! type:{0},count:{1}" when the plate has no layout (see GetPos) and
  // "不存在的类型" for a serving type outside the three.
  static PlatePlan Compose(const CookHearthAssetConfig& config, const FoodLevels& levels, const DishValue& value,
                           float factor);

 private:
  struct LeadingDish {
    FoodType type;
    int level;
  };
  static LeadingDish FindLeadingDish(const FoodLevels& levels);
  static PlatePlan ComposeHotPot(const CookHearthAssetConfig& config, const FoodLevels& levels, const DishValue& value,
                                 float factor);
  static PlatePlan ComposeChinese(const CookHearthAssetConfig& config, const FoodLevels& levels,
                                  const DishValue& value, float factor);
  static PlatePlan ComposeDessert(const CookHearthAssetConfig& config, const FoodLevels& levels,
                                  const DishValue& value, float factor);
};

}  // namespace game
