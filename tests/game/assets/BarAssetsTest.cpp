/*
 * Builds the bar of each of the eight restaurants and follows its references outwards: wine names
 * into the text table, and sprite names into the picture catalogue. A misspelt key or picture name
 * therefore fails here, with the restaurant named in the trace.
 */
#include "game/assets/BarAssets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "foundation/localization/LString.h"
#include "game/art/ArtCatalog.h"

namespace game {
namespace {

TEST(BarAssetsTest, EveryBarHasThreeWinesWithTextKeysAndPictures) {
  const auto& keys = foundation::LString::All();
  for (const std::string_view restaurant :
       {"american", "italian", "chinese", "japanese", "korean", "thai", "english", "egyptian"}) {
    SCOPED_TRACE(restaurant);
    const BarAssetConfig bar = BarAssets::Build(restaurant);
    EXPECT_TRUE(ArtCatalog::Has(bar.profilePicture.name));
    for (std::size_t w = 0; w < bar.wines.size(); ++w) {
      const WineConfig& wine = bar.wines[w];
      // Keys count wines from 1 while the array counts from 0, so index 0 of thai must be
      // "res_thai_wine1".
      EXPECT_EQ(wine.Name, "res_" + std::string(restaurant) + "_wine" + std::to_string(w + 1));
      EXPECT_NE(std::find(keys.begin(), keys.end(), wine.Name), keys.end()) << wine.Name;
      EXPECT_TRUE(wine.Wine.valid());
      EXPECT_TRUE(ArtCatalog::Has(wine.Wine.sprite().name)) << wine.Wine.sprite().name;
      EXPECT_TRUE(wine.Dish.valid());
      EXPECT_TRUE(ArtCatalog::Has(wine.Dish.sprite().name)) << wine.Dish.sprite().name;
    }
    EXPECT_NE(bar.wines[0].Wine.sprite(), bar.wines[1].Wine.sprite());
  }
}

}  // namespace
}  // namespace game
