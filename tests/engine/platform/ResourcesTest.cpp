/*
 * Checks how asset files are found and read: by a name that may lack its extension and is filtered
 * by type, or by the exact file name. Paths that end outside the root are refused, and
 * asynchronous reads hand over their results in the next frame. Each test writes its own small
 * files first; whatever cannot be found reads as nullopt.
 */
#include "engine/platform/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"
#include "support/TempAssets.h"

namespace engine {
namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  // Each test gets a new fixture and so a folder of its own, with no files from the test before.
  testsupport::TempAssets assets;
};

TEST_F(ResourcesTest, FindsANamedResourceWithOrWithoutItsExtension) {
  assets.Write("config.json", R"({"a":1})");
  assets.Write("en/OrvoText.json", "{}");
  // The content is plain letters, so when this is refused as text it is for its extension.
  assets.Write("pic/Icon.png", "PNG");
  assets.Write("blob/Data.bytes", "\x01\x02");

  struct Case {
    const char* path;
    Resources::Type type;
    std::optional<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"config", Resources::Type::Any, R"({"a":1})"},
      {"config", Resources::Type::Text, R"({"a":1})"},
      {"config.json", Resources::Type::Text, R"({"a":1})"},
      {"en/OrvoText", Resources::Type::Text, "{}"},
      {"pic/Icon", Resources::Type::Any, "PNG"},
      {"pic/Icon", Resources::Type::Text, std::nullopt},  // an image is no text
      {"config", Resources::Type::Binary, std::nullopt},
      {"blob/Data", Resources::Type::Binary, "\x01\x02"},
      {"blob/Data", Resources::Type::Text, "\x01\x02"},  // .bytes serves as text too
      {"Config", Resources::Type::Any, std::nullopt},     // names are case-sensitive
      {"missing", Resources::Type::Any, std::nullopt},
      {"nowhere/missing", Resources::Type::Any, std::nullopt},
      {"", Resources::Type::Any, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Resources::Load(c.path, c.type), c.expected) << c.path;
}

TEST_F(ResourcesTest, ReadsRawFilesOnlyByTheirExactName) {
  assets.Write("language.txt", "en");
  EXPECT_EQ(Resources::ReadAsset("language.txt"), "en");
  EXPECT_EQ(Resources::ReadAsset("language"), std::nullopt);
  EXPECT_EQ(Resources::ReadAsset("absent.txt"), std::nullopt);
}

TEST_F(ResourcesTest, RefusesPathsThatLeaveTheAssetsFolder) {
  // The file really exists, so an empty result comes from the refusal and not from a missing file.
  const auto outside = assets.WriteOutside("secret.txt", "secret");
  std::filesystem::create_symlink(outside, assets.Root() / "link.txt");
  // A climb at the start, a climb after a harmless folder, an absolute path, and a name that looks
  // local until the link is followed.
  const std::vector<std::string> paths = {"../secret.txt", "en/../../secret.txt", outside.string(), "link.txt"};
  for (const std::string& path : paths) {
    LogCapture log;
    EXPECT_EQ(Resources::ReadAsset(path), std::nullopt) << path;
    EXPECT_EQ(Resources::Load(path), std::nullopt) << path;
    EXPECT_TRUE(log.Contains("outside the assets folder")) << path;
  }
}

TEST_F(ResourcesTest, FindsTheFolderThroughTheEnvironmentWhenNoneIsSet) {
  // With an empty root the next lookup turns to the environment, which is why the variable may be
  // set after this call.
  Resources::SetRoot({});
  setenv("BISTRO_ASSETS", assets.Root().c_str(), 1);
  assets.Write("config.json", "{}");
  EXPECT_EQ(Resources::Root(), assets.Root());
  EXPECT_EQ(Resources::Load("config"), "{}");
}

TEST_F(ResourcesTest, AsynchronousReadsCompleteOnTheNextFrame) {
  assets.Write("config.json", "{}");
  World world;
  FixedStepDriver driver(world);
  std::vector<Resources::Content> results;
  const auto keep = [&](Resources::Content content) { results.push_back(std::move(content)); };
  Resources::LoadAsync("config", keep);
  Resources::LoadAsync("missing", Resources::Type::Text, keep);
  Resources::ReadAssetAsync("config.json", keep);
  // No callback runs inside the call that starts the read, not even for a missing file.
  EXPECT_TRUE(results.empty());
  driver.RunFrames(1);
  // Results come in the order of the calls, and the missing file holds its place with nullopt.
  EXPECT_EQ(results, (std::vector<Resources::Content>{"{}", std::nullopt, "{}"}));
}

}  // namespace
}  // namespace engine
