/*
 * Drives the preference store against real files in a scratch directory: the pacing of write-outs,
 * the fall back to the backup, the keeping of damaged files, the size cap and the recovery from
 * failed file calls. Most tests share a fixture whose stores use one path and one set of file
 * calls that can be told to fail. A tick may leave the write to the writer thread, so tests wait
 * before they read the counter or change the fault, while flush, pause and quit finish before they
 * return. Opening another store on the same path shows what has reached the disk.
 */
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "support/ScratchDirectory.h"

namespace engine {
namespace {

// Real file calls that can be told to fail one kind of call, as a full disk would.
class FlakyFileOps : public FileOps {
 public:
  // Each value stands for one step of a write-out. The failure test pairs RenameToBackup with
  // noHardLinks, since the store renames the main file to the backup only where it cannot link.
  enum class Call { None, Write, Link, RenameToBackup, RenameToMain, SyncDirectory };

  // Set only while no write-out runs; the writer thread reads them.
  Call failing = Call::None;
  bool noHardLinks = false;  // as on file systems that lack them
  // Counts attempts, so a write that is made to fail counts as well.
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
    // Target and source tell the renames apart by extension. Only a rename from .tmp to the main
    // name can fail as RenameToMain, so moving the backup back under the main name still works
    // while that fault is set.
    const bool toBackup = to.extension() == ".bak";
    if ((failing == Call::RenameToBackup && toBackup) ||
        (failing == Call::RenameToMain && !toBackup && from.extension() == ".tmp"))
      return Fail(EIO);
    return FileOps::Rename(from, to);
  }
  std::error_code Link(const std::filesystem::path& existing, const std::filesystem::path& link) override {
    // The two errors must differ: the store takes EPERM as a file system without links and renames
    // instead, while EIO counts as a failed write-out.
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

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the caller goes on.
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
  // Each call loads the files anew, which also works beside a store that is still open, as long as
  // that one has no write-out running.
  std::unique_ptr<PreferenceStore> Open() { return std::make_unique<PreferenceStore>(File(), _ops); }

  // Two generations on disk: the main file holds "generation" = "2", the backup "1".
  void WriteTwoGenerations() {
    // The second flush turns generation 1 into the backup before 2 takes the main name. Nothing is
    // unsaved when the store closes, so no third write disturbs the pair.
    auto store = Open();
    store->SetString("generation", "1");
    ASSERT_TRUE(store->Flush());
    store->SetString("generation", "2");
    ASSERT_TRUE(store->Flush());
  }

  test::ScratchDirectory _dir;
  // Stores write through this object and see a change of its fault at once. They are locals of the
  // test bodies, so they are gone before it is destroyed.
  FlakyFileOps _ops;
};

TEST_F(PreferenceStoreTest, AbsentKeysReadEmptyAndValuesSurviveReopening) {
  // The length is given because a plain literal would end at the NUL and store only "a".
  const std::string binary("a\0b\nc", 5);
  {
    auto store = Open();
    // An absent key and a stored empty value both read as ""; only HasKey tells them apart.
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
  // A tick with nothing to write does not start the one-second wait, or the change at 0.1 below
  // would be held back until 1.0.
  TickAndWait(*store, 0.0);
  EXPECT_EQ(_ops.writes, 0) << "nothing changed, nothing written";
  store->SetString("k", "1");
  store->Tick(0.1);
  EXPECT_TRUE(store->HasUnsavedChanges()) << "until the write-out has finished";
  store->WaitForWriteOut();
  EXPECT_FALSE(store->HasUnsavedChanges());
  EXPECT_EQ(_ops.writes, 1) << "the first change goes out at once";
  struct Step { double time; const char* value; int writesAfter; };
  // The last write was at 0.1, so "2" and "3" wait and go out together at 1.1. By 3.2 more than a
  // second has passed and "4" is written at once. Setting "4" again at 3.4 changes nothing, so
  // even the tick at 5.0 writes nothing.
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
  // The last tick was at 0.0 and time does not move on, so none of these writes can come from the
  // pacing of ticks.
  const Action actions[] = {[](PreferenceStore& s) { s.OnPause(); },
                            [](PreferenceStore& s) { s.OnQuit(); },
                            [](PreferenceStore& s) { s.Flush(); }};
  int value = 0;
  for (const Action action : actions) {
    // A new value each round, so that the check cannot pass on what the action before it wrote.
    store->SetString("k", std::to_string(++value));
    action(*store);
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_EQ(Open()->GetString("k"), std::to_string(value));
  }
}

TEST_F(PreferenceStoreTest, DamagedMainFileFallsBackToTheBackup) {
  struct Damage { const char* name; std::string (*apply)(std::string); };
  // A null function means the file is deleted. The value byte flipped is the last one before the
  // closing line, here the "2" of generation 2, which becomes "6": still a plausible number, so
  // only the checksum gives it away. The flipped checksum byte is its last digit, as the very last
  // byte of the file is a newline.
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
    // Capturing starts after the damage is done, so the message can only come from the open below.
    LogCapture log;
    EXPECT_EQ(Open()->GetString("generation"), "1");
    EXPECT_TRUE(log.Contains("loaded the backup")) << (log.Lines().empty() ? "" : log.Lines()[0]);
    // The damaged main file may already have been moved away; remove then returns false and does
    // not throw.
    std::filesystem::remove(File());
    std::filesystem::remove(_dir / "prefs.dat.bak");
  }
}

TEST_F(PreferenceStoreTest, AWriteAfterAFallbackKeepsTheGoodBackup) {
  WriteTwoGenerations();
  // If the flush below made a backup of whatever lies under the main name, it would replace the
  // good generation 1 with these bytes.
  WriteBytes(File(), "damaged");
  {
    auto store = Open();
    store->SetString("later", "yes");
    ASSERT_TRUE(store->Flush());
  }
  // With the main file damaged once more the next open has to read the backup, which must still be
  // generation 1 from before "later" was set.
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
  // One line covers both files; a message for each would count 2.
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// The damaged copies in the data directory, by content.
std::vector<std::string> DamagedCopies(const std::filesystem::path& dir) {
  std::vector<std::string> copies;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().filename().string().find(".damaged.") != std::string::npos) copies.push_back(ReadBytes(entry.path()));
  // Directory order is not specified, so both sides of a comparison are sorted.
  std::sort(copies.begin(), copies.end());
  return copies;
}

// Before anything is written over a damaged generation it is moved aside, so that the
// progress in it (even one with only a wrong checksum) is never lost without a word.
TEST_F(PreferenceStoreTest, DamagedGenerationsAreKeptAsideBeforeAnythingIsWrittenOverThem) {
  struct Damage { const char* name; std::string (*apply)(std::string); };
  const Damage damages[] = {
      {"wrong checksum", [](std::string b) { b[b.size() - 2] ^= 0x01; return b; }},
      {"cut short", [](std::string b) { return b.substr(0, b.size() / 2); }},
      {"garbage", [](std::string) { return std::string("garbage"); }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    WriteTwoGenerations();
    // The damaged bytes are remembered, because the copies kept aside must match them exactly.
    const std::string main = damage.apply(ReadBytes(File()));
    const std::string backup = damage.apply(ReadBytes(_dir / "prefs.dat.bak"));
    WriteBytes(File(), main);
    WriteBytes(_dir / "prefs.dat.bak", backup);
    LogCapture log;
    {
      auto store = Open();
      EXPECT_EQ(store->Count(), 0u);
      store->SetString("generation", "new");
      ASSERT_TRUE(store->Flush());
      store->SetString("generation", "newer");
      ASSERT_TRUE(store->Flush());  // this one replaces the backup too
    }
    std::vector<std::string> expected = {main, backup};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(DamagedCopies(_dir.Path()), expected);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    // The text after ".damaged." is left open; only the start of each name is checked.
    EXPECT_TRUE(log.Contains(", kept as " + (_dir / "prefs.dat.damaged.").string())) << log.Lines()[0];
    EXPECT_TRUE(log.Contains(", kept as " + (_dir / "prefs.dat.bak.damaged.").string())) << log.Lines()[0];
    // Copies left here would be counted among those of the next kind of damage.
    for (const auto& entry : std::filesystem::directory_iterator(_dir.Path())) std::filesystem::remove(entry.path());
  }
}

TEST_F(PreferenceStoreTest, ADamagedMainFileIsKeptAsideWhenTheBackupIsLoaded) {
  WriteTwoGenerations();
  WriteBytes(File(), "damaged");
  LogCapture log;
  auto store = Open();
  EXPECT_EQ(store->GetString("generation"), "1");
  store->SetString("generation", "3");
  ASSERT_TRUE(store->Flush());
  // The backup was sound, so there is exactly one copy, that of the main file.
  EXPECT_EQ(DamagedCopies(_dir.Path()), std::vector<std::string>{"damaged"});
  EXPECT_TRUE(log.Contains("kept as"));
}

// A store far larger than any the game writes is refused from its size alone, before
// anything is read (a 3 GB sparse file once cost 4 GB of memory), and kept aside.
TEST_F(PreferenceStoreTest, AFileLargerThanTheCapIsRefusedUnreadAndKeptAside) {
  WriteTwoGenerations();
  // One byte past the cap is already enough to be refused.
  std::filesystem::resize_file(File(), PreferenceFile::kMaxBytes + 1);  // sparse: costs no disk
  LogCapture log;
  EXPECT_EQ(Open()->GetString("generation"), "1") << "the backup is loaded instead";
  EXPECT_TRUE(log.Contains("more than the 64 MB")) << (log.Lines().empty() ? "" : log.Lines()[0]);
  EXPECT_FALSE(std::filesystem::exists(File()));
  // The sizes add up to the full length only if the file was moved whole and once.
  std::size_t kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(_dir.Path()))
    if (entry.path().filename().string().starts_with("prefs.dat.damaged.")) kept += entry.file_size();
  EXPECT_EQ(kept, PreferenceFile::kMaxBytes + 1);
}

TEST_F(PreferenceStoreTest, AStoreTooLargeToReadBackIsNotWritten) {
  WriteTwoGenerations();
  auto store = Open();
  // The value alone fills the cap, so the other entries and the framing push the encoded file over
  // it.
  store->SetString("huge", std::string(PreferenceFile::kMaxBytes, 'x'));
  LogCapture log;
  EXPECT_FALSE(store->Flush());
  EXPECT_TRUE(log.Contains("cannot write"));
  // The refusal does not last: once the value is small, the same store can be written again.
  store->SetString("huge", "small again");
  EXPECT_TRUE(store->Flush());
  EXPECT_EQ(Open()->GetString("huge"), "small again");
}

// The last write-out at exit runs while the file calls it uses still exist, even after a
// failed write (here a directory stands where the temporary file goes). Under the
// sanitizers the old order was a call through a destroyed object.
TEST(PreferenceStoreExitTest, TheExitTimeWriteRunsWhileTheFileCallsAreAlive) {
  // In this style the test program is started afresh for the body below, so it runs apart from the
  // threads and shared objects of this process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  test::ScratchDirectory dir;
  // std::exit runs the destructors of static objects, which an immediate _exit would skip, and the
  // last write-out happens there. The inner directory keeps prefs.dat.tmp from being empty, so a
  // simple remove cannot clear it and the flush fails first.
  EXPECT_EXIT(
      {
        DataDirectory::Set(dir.Path());
        std::filesystem::create_directories(dir / "prefs.dat.tmp" / "blocked");
        PreferenceStore::Shared().SetString("k", "v");
        PreferenceStore::Shared().Flush();
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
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
    // Runs before the fault is set, since both of its flushes have to succeed.
    WriteTwoGenerations();
    auto store = Open();
    TickAndWait(*store, 10.0);
    store->SetString("generation", "3");
    _ops.failing = call;
    LogCapture log;
    std::string problem;
    // The attempt at 10.5 fails. At 11.0 only half a second has passed, so the tick does not try
    // again, but the flush does not wait for the interval and fails as well. Two failed attempts
    // still give one error line.
    TickAndWait(*store, 10.5);
    TickAndWait(*store, 11.0);
    EXPECT_FALSE(store->Flush());
    EXPECT_TRUE(store->HasUnsavedChanges());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "one line per failure streak";
    EXPECT_FALSE(std::filesystem::exists(_dir / "prefs.dat.tmp"));
    const std::string onDisk = PreferenceStore(File(), _ops).GetString("generation");
    // When syncing the directory fails, the new file may already have the main name, so either
    // generation is right. In the other cases the new file never got there.
    if (call == Call::SyncDirectory) EXPECT_TRUE(onDisk == "2" || onDisk == "3") << onDisk;
    else EXPECT_EQ(onDisk, "2");
    // The previous generation is back under the main name, where the next start looks first.
    EXPECT_EQ(PreferenceFileFormat::Decode(ReadBytes(File()), problem).has_value(), true) << problem;
    // The capture was running during the open above, so this shows that it read the main file.
    EXPECT_FALSE(log.Contains("loaded the backup"));

    _ops.failing = Call::None;
    // The flush was the last attempt and counts from the tick at 11.0, so 11.5 is too early and
    // 12.0 is the first tick to try again.
    TickAndWait(*store, 11.5);
    EXPECT_TRUE(store->HasUnsavedChanges()) << "retried a second after the last attempt";
    TickAndWait(*store, 12.0);
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_TRUE(log.Contains("again after"));
    // Closed first, so that the reopened store shows what the retry left on disk.
    store.reset();
    EXPECT_EQ(Open()->GetString("generation"), "3");
    std::filesystem::remove(File());
    std::filesystem::remove(_dir / "prefs.dat.bak");
  }
}

}  // namespace
}  // namespace engine
