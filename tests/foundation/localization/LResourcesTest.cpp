/*
 * Checks which file a resource name resolves to under the current language, using small files
 * written for each test. Load falls back through English to the plain path, whereas ReqFile,
 * ReadAsset and the asynchronous calls go from the language folder straight to the plain one.
 */
#include "foundation/localization/LResources.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"
#include "foundation/localization/Localization.h"
#include "support/TempAssets.h"

namespace foundation {
namespace {

class LResourcesTest : public ::testing::Test {
 protected:
  // The language is shared by the whole process, so it is set before each test and put back
  // afterwards.
  void SetUp() override { Localization::SetLanguage(LanguageEnum::de); }
  void TearDown() override { Localization::SetLanguage(LanguageEnum::unkonwn); }
  testsupport::TempAssets assets;
};

// Files are added from the last fallback to the first choice, so each new file must win over those
// already there.
TEST_F(LResourcesTest, LoadTriesTheLanguageThenEnglishThenThePlainPath) {
  EXPECT_EQ(LResources::Load("x"), std::nullopt);
  assets.Write("x.txt", "plain");
  EXPECT_EQ(LResources::Load("x"), "plain");
  assets.Write("en/x.txt", "english");
  EXPECT_EQ(LResources::Load("x"), "english");
  assets.Write("de/x.txt", "german");
  EXPECT_EQ(LResources::Load("x", LResources::Type::Text), "german");
}

// The English files exist from the start, which shows that they are passed over and not merely
// absent.
TEST_F(LResourcesTest, TheLoaderPathsSkipEnglish) {
  assets.Write("en/x.txt", "english");
  assets.Write("x.txt", "plain");
  assets.Write("en/raw.txt", "english");
  assets.Write("raw.txt", "plain");
  EXPECT_EQ(LResources::ReqFile("x"), "plain");
  EXPECT_EQ(LResources::ReadAsset("raw.txt"), "plain");
  assets.Write("de/x.txt", "german");
  assets.Write("de/raw.txt", "german");
  EXPECT_EQ(LResources::ReqFile("x"), "german");
  EXPECT_EQ(LResources::ReadAsset("raw.txt"), "german");
}

TEST_F(LResourcesTest, AsynchronousLoadsFallBackToThePlainPath) {
  assets.Write("de/a.txt", "german a");
  assets.Write("en/b.txt", "english b");
  assets.Write("b.txt", "plain b");
  assets.Write("raw.txt", "plain raw");
  engine::World world;
  engine::FixedStepDriver driver(world);
  std::vector<std::string> results;
  // A missing resource still calls back, with empty content; the placeholder makes that visible in
  // the results.
  const auto keep = [&](LResources::Content content) { results.push_back(content.value_or("<none>")); };
  LResources::LoadAsync("a", keep);
  LResources::LoadAsync("b", LResources::Type::Text, keep);
  LResources::LoadAsync("c", keep);
  LResources::ReadAssetAsync("raw.txt", keep);
  // The callbacks refer to local variables, so the frames that deliver them must run before the
  // test returns.
  driver.RunFrames(2);
  EXPECT_EQ(results, (std::vector<std::string>{"german a", "plain b", "<none>", "plain raw"}));
}

}  // namespace
}  // namespace foundation
