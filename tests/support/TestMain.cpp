// Test entry point: a quiet log, a fixed random seed, a private data directory, and the
// engine's process-wide state given back after every test (support/EngineStateGuard.h).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "support/EngineStateGuard.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new test::EngineStateGuard);
  engine::Log::SetConsole(std::getenv("BISTRO_TEST_LOG") != nullptr);
  engine::Random::Seed(12345);
  const auto dataDir = std::filesystem::temp_directory_path() /
                       ("bistro-test-" + std::to_string(::getpid()));
  setenv("BISTRO_DATA_DIR", dataDir.c_str(), 0);
  // Running a test program by hand finds the source tree's assets, as under ctest.
  setenv("BISTRO_ASSETS", BISTRO_SOURCE_ASSETS, 0);
  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(dataDir, ignored);
  return result;
}
