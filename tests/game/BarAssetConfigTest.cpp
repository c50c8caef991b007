/*
 * Checks that the picture and name lookups of a built bar config agree with its wine table and the
 * localized dictionary, and that wine types out of range raise an error.
 */
#include "game/BarAssetConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/localization/LocalizedDict.h"
#include "game/assets/BarAssets.h"
#include "support/GameErrorText.h"
#include "support/ScopedLanguage.h"

namespace game {
namespace {

class BarAssetConfigTest : public ::testing::Test {
 protected:
  test::ScopedLanguage language{foundation::LanguageEnum::zh};
};

TEST_F(BarAssetConfigTest, EachWineHasItsPictureAndLocalizedName) {
  const BarAssetConfig bar = BarAssets::Build("japanese");
  for (int w = 0; w < BarAssetConfig::kWineCount; ++w) {
    SCOPED_TRACE(w);
    const auto type = static_cast<WineType>(w);
    EXPECT_EQ(bar.GetSpriteByType(type), bar.wines[static_cast<std::size_t>(w)].Wine.sprite());
    // The enum value doubles as the index into the wine table, while the dictionary keys count
    // from 1, so w = 0 is compared with res_japanese_wine1.
    EXPECT_EQ(bar.GetNameByType(type),
              foundation::LocalizedDict::Ins().Dict().at("res_japanese_wine" + std::to_string(w + 1)));
  }
  EXPECT_NE(bar.GetSpriteByType(WineType::Wine1), bar.GetSpriteByType(WineType::Wine3));
}

TEST_F(BarAssetConfigTest, AWineOutsideTheThreeIsRefused) {
  const BarAssetConfig bar = BarAssets::Build("japanese");
  // These are the values just below and just above three wines numbered from 0.
  for (int w : {-1, 3}) {
    EXPECT_EQ(test::GameErrorText([&] { (void)bar.GetSpriteByType(static_cast<WineType>(w)); }), "不存在的类型");
    EXPECT_EQ(test::GameErrorText([&] { (void)bar.GetNameByType(static_cast<WineType>(w)); }), "不存在的类型");
  }
}

}  // namespace
}  // namespace game
