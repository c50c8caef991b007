// Kills a writing process at random moments and checks that the store always reopens
// to one complete state it had written: flushing with and without hard links, and
// writing from the writer thread as the frame loop does.
// BISTRO_KILL_ROUNDS=N runs N rounds (default 200).
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sched.h>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "support/ScratchDirectory.h"

namespace engine {
namespace {

constexpr int kKeys = 40;

// Generation g of the sequence: every value names g, and their lengths change with g,
// so a mix of two generations or a cut-off value cannot pass for a complete state.
PreferenceFileFormat::Entries StateOf(long generation) {
  PreferenceFileFormat::Entries state{{"generation", std::to_string(generation)}};
  for (int key = 0; key < kKeys; ++key) {
    const auto length = static_cast<std::size_t>(16 + (generation * 37 + key * 101) % 2000);
    state["key" + std::to_string(key)] =
        std::string(length, static_cast<char>('a' + (generation + key) % 26)) + ":" +
        std::to_string(generation);
  }
  return state;
}

long GenerationIn(const PreferenceStore& store) {
  const std::string text = store.GetString("generation");
  return text.empty() ? 0 : std::stol(text);
}

// As on a file system without hard links, where the store renames instead.
class WithoutHardLinks : public FileOps {
  std::error_code Link(const std::filesystem::path&, const std::filesystem::path&) override {
    return std::make_error_code(std::errc::operation_not_permitted);
  }
};

enum class Mode { Flush, FlushWithoutHardLinks, FrameTicks };

// The child: writes generation after generation. Flushing, it reports each generation
// once it is on disk; ticking as frames do, its write-outs run on the writer thread and
// it reports each generation once changed in memory (nothing can be promised for those).
[[noreturn]] void WriteForever(const std::filesystem::path& file, Mode mode, int reportFd) {
  WithoutHardLinks withoutHardLinks;
  PreferenceStore store(file, mode == Mode::FlushWithoutHardLinks ? withoutHardLinks : FileOps::Posix());
  double now = 0.0;
  for (long generation = GenerationIn(store) + 1;; ++generation) {
    for (const auto& [key, value] : StateOf(generation)) store.SetString(key, value);
    long flushed = 0;
    if (mode != Mode::FrameTicks) flushed = store.Flush() ? generation : 0;
    else store.Tick(now += PreferenceStore::kWriteOutInterval);
    if (::write(reportFd, &flushed, sizeof flushed) != sizeof flushed) ::_exit(2);
  }
}

int Rounds() {
  const char* text = std::getenv("BISTRO_KILL_ROUNDS");
  return text != nullptr ? std::atoi(text) : 200;
}

TEST(PreferenceStoreCrashTest, KilledWriterAlwaysLeavesOneCompleteState) {
  test::ScratchDirectory dir;
  const std::filesystem::path file = dir / "prefs.dat";
  long lastFlushed = 0;
  int fallbacks = 0;
  const int rounds = Rounds();
  for (int round = 0; round < rounds; ++round) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const Mode mode = static_cast<Mode>(round % 3);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      WriteForever(file, mode, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    // Let it write a few generations (many more when they only reach memory), then kill
    // it somewhere inside the next ones.
    const int flushesBeforeKill = mode == Mode::FrameTicks ? Random::Range(1, 300) : Random::Range(1, 4);
    long reported = 0;
    for (int i = 0; i < flushesBeforeKill; ++i) {
      ASSERT_EQ(::read(pipeFds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
      lastFlushed = std::max(lastFlushed, reported);
    }
    for (int pass = Random::Range(0, 300); pass > 0; --pass) ::sched_yield();
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
    while (::read(pipeFds[0], &reported, sizeof reported) == static_cast<ssize_t>(sizeof reported))
      lastFlushed = std::max(lastFlushed, reported);
    ::close(pipeFds[0]);

    LogCapture log;
    const PreferenceStore store(file);
    const long generation = GenerationIn(store);
    ASSERT_GE(generation, lastFlushed) << "a flushed generation was lost in round " << round;
    ASSERT_EQ(log.Count(LogLevel::Error), 0u) << log.Lines().front();
    fallbacks += log.Contains("loaded the backup") ? 1 : 0;
    PreferenceFileFormat::Entries loaded;
    for (const auto& [key, value] : StateOf(generation)) loaded[key] = store.GetString(key);
    ASSERT_EQ(store.Count(), loaded.size()) << "round " << round;
    ASSERT_TRUE(loaded == StateOf(generation)) << "a mixed state in round " << round;
  }
  RecordProperty("fallbacks", fallbacks);
  RecordProperty("generations", static_cast<int>(lastFlushed));
}

// Without hard links the main file becomes the backup by a rename, and for a moment only
// the backup exists. A kill at exactly that moment: the next start loads the backup.
class KilledWhileOnlyTheBackupExists : public FileOps {
  std::error_code Link(const std::filesystem::path&, const std::filesystem::path&) override {
    return std::make_error_code(std::errc::operation_not_permitted);
  }
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    const std::error_code error = FileOps::Rename(from, to);
    if (!error && to.extension() == ".bak") ::kill(::getpid(), SIGKILL);
    return error;
  }
};

TEST(PreferenceStoreCrashTest, KilledWhileOnlyTheBackupExistsLoadsTheBackup) {
  test::ScratchDirectory dir;
  const std::filesystem::path file = dir / "prefs.dat";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    KilledWhileOnlyTheBackupExists ops;
    PreferenceStore store(file, ops);
    for (long generation = 1;; ++generation) {
      for (const auto& [key, value] : StateOf(generation)) store.SetString(key, value);
      store.Flush();  // the second one is killed half-way
    }
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  ASSERT_FALSE(std::filesystem::exists(file)) << "killed while only the backup existed";
  ASSERT_TRUE(std::filesystem::exists(dir / "prefs.dat.bak"));
  LogCapture log;
  const PreferenceStore store(file);
  EXPECT_TRUE(log.Contains("loaded the backup"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  EXPECT_EQ(GenerationIn(store), 1);
  for (const auto& [key, value] : StateOf(1)) EXPECT_EQ(store.GetString(key), value) << key;
}

}  // namespace
}  // namespace engine
