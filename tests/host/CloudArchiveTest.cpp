/*
 * Takes a preference store through upload, check, download and install against a scratch archive
 * folder, then damages the archive by hand. Download hands its bytes out through a string, and
 * Install is a separate later step, so a refused archive can be shown to leave the store as it
 * was.
 */
#include "host/CloudArchive.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/platform/PreferenceFileFormat.h"
#include "support/ScratchDirectory.h"

namespace host {
namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void Write(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A reply without a Status counts as a failure, because the default is false.
bool Ok(const foundation::JRef<foundation::JObject>& reply) { return reply->Get("Status")->OptBool(false); }

struct CloudArchiveTest : ::testing::Test {
  test::ScratchDirectory dir;
  std::filesystem::path store = dir / "prefs.dat";
  CloudArchive archive{dir / "archive"};
  std::string saved = engine::PreferenceFileFormat::Encode({{"money", "100"}});
};

TEST_F(CloudArchiveTest, AnUploadComesBackWholeAndReplacesTheStoreKeepingTheOldAside) {
  Write(store, saved);
  // The default passed here is the opposite of the expected answer, so a reply that lacks Exists
  // fails the test too.
  EXPECT_FALSE(archive.Check("slot1")->Get("Exists")->OptBool(true));
  ASSERT_TRUE(Ok(archive.Upload("slot1", store)));
  EXPECT_TRUE(archive.Check("slot1")->Get("Exists")->OptBool(false));
  std::string verified;
  ASSERT_TRUE(Ok(archive.Download("slot1", verified)));
  EXPECT_EQ(verified, saved);

  const std::string current = engine::PreferenceFileFormat::Encode({{"money", "5"}});
  Write(store, current);
  std::filesystem::path kept;
  // Install returns a false value on success. The time passed in becomes the suffix of the file
  // that keeps the old store.
  ASSERT_FALSE(CloudArchive::Install(store, verified, 1700000000, kept));
  EXPECT_EQ(Read(store), saved);
  EXPECT_EQ(kept.filename(), "prefs.dat.replaced-1700000000");
  EXPECT_EQ(Read(kept), current) << "the replaced store is kept, not lost";
}

TEST_F(CloudArchiveTest, DamagedOrForeignArchivesAreRefusedBeforeAnythingIsReplaced) {
  Write(store, saved);
  ASSERT_TRUE(Ok(archive.Upload("slot1", store)));
  std::string verified;
  // The extra byte is written after Upload, so the recorded checksum still describes the shorter
  // content.
  Write(dir / "archive" / "slot1", saved + "x");
  EXPECT_FALSE(Ok(archive.Download("slot1", verified))) << "checksum mismatch";
  Write(dir / "archive" / "slot2", "not a store");
  Write(dir / "archive" / "slot2.sha256", "deadbeef  slot2\n");
  EXPECT_FALSE(Ok(archive.Download("slot2", verified)));
  EXPECT_FALSE(Ok(archive.Download("missing", verified)));
  // None of the three refusals may leave bytes in the output string, which a caller could
  // otherwise install.
  EXPECT_TRUE(verified.empty());
  EXPECT_EQ(Read(store), saved);
}

TEST_F(CloudArchiveTest, NamesMustBePlainAndAFolderMustBeChosen) {
  for (const char* name : {"", ".", "..", "../prefs.dat", "a/b", "a\\b", "bad\nname"})
    EXPECT_FALSE(Ok(archive.Check(name))) << name;
  CloudArchive none{""};
  const auto reply = none.Upload("slot1", store);
  EXPECT_FALSE(Ok(reply));
  EXPECT_NE(reply->Get("Error")->OptString().find("--archive-dir"), std::string::npos);
}

}  // namespace
}  // namespace host
