#include "app/Startup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>

#include "app/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "support/ScratchDirectory.h"

namespace app {
namespace {

TEST(StartupTest, AssetsComeFromTheFolderNamedOnTheCommandLine) {
  const CommandLine named = CommandLine::Parse({"--assets", BISTRO_SOURCE_ASSETS});
  ASSERT_TRUE(Startup::Prepare(named, ""));
  EXPECT_EQ(engine::Resources::Root(), BISTRO_SOURCE_ASSETS);
  const CommandLine missing = CommandLine::Parse({"--assets", "/no/such/bistro/assets"});
  EXPECT_FALSE(Startup::Prepare(missing, BISTRO_SOURCE_ASSETS)) << "no other folder stands in for it";
  engine::Resources::SetRoot({});
  engine::Log::SetFile({});
}

// Under a 4 KB file-size limit: a save past it must fail, a smaller one then succeed.
[[noreturn]] void SavePastAFileSizeLimit(const std::filesystem::path& file) {
  Startup::SurviveFileSizeLimit();
  const rlimit limit{4096, 4096};
  setrlimit(RLIMIT_FSIZE, &limit);
  engine::PreferenceStore store(file);
  store.SetString("big", std::string(100000, 'x'));
  const bool written = store.Flush();
  store.SetString("big", "small");
  std::exit(!written && store.Flush() ? 0 : 1);
}

// With a file-size limit, a save that passes it fails like one to a full disk (and is
// retried), instead of SIGXFSZ killing the game.
TEST(StartupTest, AFileSizeLimitMakesASaveFailInsteadOfKillingTheGame) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  test::ScratchDirectory dir;
  EXPECT_EXIT(SavePastAFileSizeLimit(dir / "prefs.dat"), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace app
