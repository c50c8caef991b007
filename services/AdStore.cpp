#include "services/AdStore.h"

#include <fstream>
#include <iostream>
#include <iterator>

#include "engine/render/PngFile.h"
#include "services/Sqlite.h"

namespace services {
namespace {

using namespace sqlite;

// The seed ad's picture from the pictures folder; a plain cream card (logged) when it cannot be read.
std::string SeedPicture(const std::filesystem::path& pictures, std::string_view name) {
  const std::filesystem::path file = pictures / (std::string(name) + ".png");
  std::ifstream in(file, std::ios::binary);
  std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad() || png.empty()) {
    std::cerr << "bistro-services: no ad picture at " << file.string() << ", the ad shows a plain card\n";
    return engine::PngFile::Encode(engine::Image(960, 540, engine::Rgba{250, 240, 220, 255}));
  }
  return png;
}

}  // namespace

AdStore::AdStore(const std::filesystem::path& file, const std::filesystem::path& pictures) : _pictures(pictures) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  _db = Open(file.string());
  Execute(_db, "CREATE TABLE IF NOT EXISTS ads (id INTEGER PRIMARY KEY, type INTEGER, url TEXT, image BLOB)");
  Execute(_db,
          "CREATE TABLE IF NOT EXISTS ad_rewards (app_id TEXT, udid TEXT, adv_id INTEGER, claimed INTEGER DEFAULT "
          "(strftime('%s','now')), PRIMARY KEY (app_id, udid, adv_id))");
  Seed();
}

AdStore::~AdStore() { sqlite3_close(_db); }

void AdStore::Seed() {
  Statement count = Prepare(_db, "SELECT COUNT(*) FROM ads");
  if (sqlite3_step(count.get()) == SQLITE_ROW && sqlite3_column_int64(count.get(), 0) > 0) return;
  for (const SeedAd& seed : kSeeds) Add(seed.type, std::string(seed.url), SeedPicture(_pictures, seed.picture));
}

std::int64_t AdStore::Add(int type, const std::string& url, const std::string& png) {
  std::lock_guard lock(_mutex);
  Statement insert = Prepare(_db, "INSERT INTO ads (type, url, image) VALUES (?, ?, ?)");
  sqlite3_bind_int(insert.get(), 1, type);
  BindText(insert.get(), 2, url);
  sqlite3_bind_blob(insert.get(), 3, png.data(), static_cast<int>(png.size()), SQLITE_TRANSIENT);
  Finish(_db, insert.get());
  return sqlite3_last_insert_rowid(_db);
}

std::optional<StoredAd> AdStore::AdFor(const std::string& appId, const std::string& udid) {
  std::lock_guard lock(_mutex);
  Statement select = Prepare(_db,
                             "SELECT a.id, a.type, a.url, EXISTS (SELECT 1 FROM ad_rewards r WHERE r.app_id = ? AND "
                             "r.udid = ? AND r.adv_id = a.id) AS claimed FROM ads a ORDER BY claimed, a.id LIMIT 1");
  BindText(select.get(), 1, appId);
  BindText(select.get(), 2, udid);
  if (sqlite3_step(select.get()) != SQLITE_ROW) return std::nullopt;
  return StoredAd{sqlite3_column_int64(select.get(), 0), sqlite3_column_int(select.get(), 1), ColumnText(select.get(), 2),
                  sqlite3_column_int(select.get(), 3) != 0};
}

bool AdStore::Exists(std::int64_t id) {
  std::lock_guard lock(_mutex);
  Statement select = Prepare(_db, "SELECT 1 FROM ads WHERE id = ?");
  sqlite3_bind_int64(select.get(), 1, id);
  return sqlite3_step(select.get()) == SQLITE_ROW;
}

bool AdStore::Claim(const std::string& appId, const std::string& udid, std::int64_t id) {
  std::lock_guard lock(_mutex);
  Statement insert = Prepare(_db, "INSERT OR IGNORE INTO ad_rewards (app_id, udid, adv_id) VALUES (?, ?, ?)");
  BindText(insert.get(), 1, appId);
  BindText(insert.get(), 2, udid);
  sqlite3_bind_int64(insert.get(), 3, id);
  Finish(_db, insert.get());
  return sqlite3_changes(_db) > 0;
}

std::string AdStore::Image(std::int64_t id) {
  std::lock_guard lock(_mutex);
  Statement select = Prepare(_db, "SELECT image FROM ads WHERE id = ?");
  sqlite3_bind_int64(select.get(), 1, id);
  if (sqlite3_step(select.get()) != SQLITE_ROW) return {};
  const void* blob = sqlite3_column_blob(select.get(), 0);
  const int size = sqlite3_column_bytes(select.get(), 0);
  return blob ? std::string(static_cast<const char*>(blob), static_cast<std::size_t>(size)) : std::string();
}

}  // namespace services
