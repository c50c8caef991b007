#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "support/ScratchDirectory.h"

namespace engine {
namespace {

// Real file calls that can be told to fail one kind of call, as a full disk would.
class FlakyFileOps : public FileOps {
 public:
  enum class Call { None, Write, Link, RenameToBackup, RenameToMain, SyncDirectory };

  // Set only while no write-out runs; the writer thread reads them.
  Call failing = Call::None;
  bool noHardLinks = false;  // as on file systems that lack them
  int writes = 0;

  std::error_code WriteDurably(const std::filesystem::path& file, std::string_view bytes) override {
    ++writes;
    if (failing == Call::Write) {
      // A full disk leaves a partly written temporary file behind.
      FileOps::WriteDurably(file, bytes.substr(0, bytes.size() / 2));
      return Fail(ENOSPC);
    }
    return FileOps::WriteDurably(file, bytes);
  }
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    const bool toBackup = to.extension() == ".bak";
    if ((failing == Call::RenameToBackup && toBackup) ||
        (failing == Call::RenameToMain && !toBackup && from.extension() == ".tmp"))
      return Fail(EIO);
    return FileOps::Rename(from, to);
  }
  std::error_code Link(const std::filesystem::path& existing, const std::filesystem::path& link) override {
    if (noHardLinks) return Fail(EPERM);
    if (failing == Call::Link) return Fail(EIO);
    return FileOps::Link(existing, link);
  }
  std::error_code SyncDirectory(const std::filesystem::path& directory) override {
    if (failing == Call::SyncDirectory) return Fail(EIO);
    return FileOps::SyncDirectory(directory);
  }

 private:
  static std::error_code Fail(int error) { return {error, std::generic_category()}; }
};

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A frame's tick, then waiting for the write-out it may have started, so that the test
// sees its outcome at once.
void TickAndWait(PreferenceStore& store, double now) {
  store.Tick(now);
  store.WaitForWriteOut();
}

class PreferenceStoreTest : public testing::Test {
 protected:
  std::filesystem::path File() const { return _dir / "prefs.dat"; }
  std::unique_ptr<PreferenceStore> Open() { return std::make_unique<PreferenceStore>(File(), _ops); }

  // Two generations on disk: the main file holds "generation" = "2", the backup "1".
  void WriteTwoGenerations() {
    auto store = Open();
    store->SetString("generation", "1");
    ASSERT_TRUE(store->Flush());
    store->SetString("generation", "2");
    ASSERT_TRUE(store->Flush());
  }

  test::ScratchDirectory _dir;
  FlakyFileOps _ops;
};

TEST_F(PreferenceStoreTest, AbsentKeysReadEmptyAndValuesSurviveReopening) {
  const std::string binary("a\0b\nc", 5);
  {
    auto store = Open();
    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_EQ(store->GetString("missing"), "");
    store->SetString("empty", "");
    store->SetString("binary", binary);
    store->SetString("Binary", "other case");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("binary"), binary);
  }  // closing writes the unsaved changes
  auto store = Open();
  EXPECT_EQ(store->Count(), 3u);
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_EQ(store->GetString("binary"), binary);
  EXPECT_EQ(store->GetString("Binary"), "other case");
}

TEST_F(PreferenceStoreTest, WritesOutAtMostOncePerSecondWhileChanged) {
  auto store = Open();
  TickAndWait(*store, 0.0);
  EXPECT_EQ(_ops.writes, 0) << "nothing changed, nothing written";
  store->SetString("k", "1");
  store->Tick(0.1);
  EXPECT_TRUE(store->HasUnsavedChanges()) << "until the write-out has finished";
  store->WaitForWriteOut();
  EXPECT_FALSE(store->HasUnsavedChanges());
  EXPECT_EQ(_ops.writes, 1) << "the first change goes out at once";
  struct Step { double time; const char* value; int writesAfter; };
  for (const Step step : {Step{0.2, "2", 1}, Step{0.9, "3", 1}, Step{1.1, nullptr, 2},
                          Step{1.5, nullptr, 2}, Step{3.0, nullptr, 2}, Step{3.2, "4", 3},
                          Step{3.4, "4", 3}, Step{5.0, nullptr, 3}}) {
    if (step.value) store->SetString("k", step.value);
    TickAndWait(*store, step.time);
    EXPECT_EQ(_ops.writes, step.writesAfter) << "at " << step.time;
  }
  EXPECT_FALSE(store->HasUnsavedChanges());
  EXPECT_EQ(Open()->GetString("k"), "4");
}

TEST_F(PreferenceStoreTest, PauseQuitAndFlushWriteAtOnce) {
  auto store = Open();
  TickAndWait(*store, 0.0);
  using Action = void (*)(PreferenceStore&);
  const Action actions[] = {[](PreferenceStore& s) { s.OnPause(); },
                            [](PreferenceStore& s) { s.OnQuit(); },
                            [](PreferenceStore& s) { s.Flush(); }};
  int value = 0;
  for (const Action action : actions) {
    store->SetString("k", std::to_string(++value));
    action(*store);
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_EQ(Open()->GetString("k"), std::to_string(value));
  }
}

TEST_F(PreferenceStoreTest, DamagedMainFileFallsBackToTheBackup) {
  struct Damage { const char* name; std::string (*apply)(std::string); };
  const Damage damages[] = {
      {"missing", nullptr},
      {"empty", [](std::string) { return std::string(); }},
      {"cut in half", [](std::string b) { return b.substr(0, b.size() / 2); }},
      {"last byte lost", [](std::string b) { return b.substr(0, b.size() - 1); }},
      {"flipped value byte", [](std::string b) { b[b.find("\nend ") - 1] ^= 0x04; return b; }},
      {"flipped checksum byte", [](std::string b) { b[b.size() - 2] ^= 0x01; return b; }},
      {"garbage", [](std::string) { return std::string("\x7f" "ELF garbage"); }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    WriteTwoGenerations();
    if (damage.apply) WriteBytes(File(), damage.apply(ReadBytes(File())));
    else std::filesystem::remove(File());
    LogCapture log;
    EXPECT_EQ(Open()->GetString("generation"), "1");
    EXPECT_TRUE(log.Contains("loaded the backup")) << (log.Lines().empty() ? "" : log.Lines()[0]);
    std::filesystem::remove(File());
    std::filesystem::remove(_dir / "prefs.dat.bak");
  }
}

TEST_F(PreferenceStoreTest, AWriteAfterAFallbackKeepsTheGoodBackup) {
  WriteTwoGenerations();
  WriteBytes(File(), "damaged");
  {
    auto store = Open();
    store->SetString("later", "yes");
    ASSERT_TRUE(store->Flush());
  }
  WriteBytes(File(), "damaged again");
  auto store = Open();
  EXPECT_EQ(store->GetString("generation"), "1");
  EXPECT_FALSE(store->HasKey("later"));
}

TEST_F(PreferenceStoreTest, BothGenerationsDamagedStartsEmptyWithAnError) {
  WriteTwoGenerations();
  WriteBytes(File(), "damaged");
  WriteBytes(_dir / "prefs.dat.bak", "damaged too");
  LogCapture log;
  EXPECT_EQ(Open()->Count(), 0u);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(PreferenceStoreTest, FailedWriteOutKeepsThePreviousFileAndIsRetried) {
  using Call = FlakyFileOps::Call;
  struct Case { bool noHardLinks; Call call; };
  for (const Case c : {Case{false, Call::Write}, Case{false, Call::Link}, Case{false, Call::RenameToMain},
                       Case{false, Call::SyncDirectory}, Case{true, Call::Write},
                       Case{true, Call::RenameToBackup}, Case{true, Call::RenameToMain}}) {
    const Call call = c.call;
    SCOPED_TRACE(testing::Message() << "hard links " << !c.noHardLinks << ", call " << static_cast<int>(call));
    _ops.noHardLinks = c.noHardLinks;
    WriteTwoGenerations();
    auto store = Open();
    TickAndWait(*store, 10.0);
    store->SetString("generation", "3");
    _ops.failing = call;
    LogCapture log;
    TickAndWait(*store, 10.5);
    TickAndWait(*store, 11.0);
    EXPECT_FALSE(store->Flush());
    EXPECT_TRUE(store->HasUnsavedChanges());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "one line per failure streak";
    EXPECT_FALSE(std::filesystem::exists(_dir / "prefs.dat.tmp"));
    const std::string onDisk = PreferenceStore(File(), _ops).GetString("generation");
    if (call == Call::SyncDirectory) EXPECT_TRUE(onDisk == "2" || onDisk == "3") << onDisk;
    else EXPECT_EQ(onDisk, "2");

    _ops.failing = Call::None;
    TickAndWait(*store, 11.5);
    EXPECT_TRUE(store->HasUnsavedChanges()) << "retried a second after the last attempt";
    TickAndWait(*store, 12.0);
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_TRUE(log.Contains("again after"));
    store.reset();
    EXPECT_EQ(Open()->GetString("generation"), "3");
    std::filesystem::remove(File());
    std::filesystem::remove(_dir / "prefs.dat.bak");
  }
}

}  // namespace
}  // namespace engine
