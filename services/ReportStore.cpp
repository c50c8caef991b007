/*
 * Writes usage entries and heartbeats to two SQLite tables and reads them back. One connection
 * serves all calls, and each public method holds _mutex while it uses it. An upload goes through
 * AddEntries as a single transaction, so Entries never sees half of one.
 */
#include "services/ReportStore.h"

#include "services/Sqlite.h"

#include <memory>
#include <stdexcept>

namespace services {
using namespace sqlite;

ReportStore::ReportStore(const std::filesystem::path& file) {
  // Opening a database does not create its folder, so that comes first.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  _db = Open(file.string());
  Execute(
      "CREATE TABLE IF NOT EXISTS entries (id INTEGER PRIMARY KEY, received INTEGER DEFAULT (strftime('%s','now')),"
      " app_id TEXT, udid TEXT, type TEXT, sid TEXT, uid TEXT, time INTEGER, json TEXT)");
  Execute("CREATE TABLE IF NOT EXISTS alive (id INTEGER PRIMARY KEY, sid TEXT, time INTEGER)");
}

ReportStore::~ReportStore() { sqlite3_close(_db); }

// Takes no lock: AddEntries calls it with _mutex held, and locking again would deadlock.
void ReportStore::Execute(const char* sql) { sqlite::Execute(_db, sql); }

// The statement is prepared once and reused for each row. If any row fails, the rollback removes
// the rows before it and the exception goes on to the caller. An empty list commits nothing.
void ReportStore::AddEntries(const std::vector<StoredEntry>& entries) {
  std::lock_guard lock(_mutex);
  Execute("BEGIN");
  try {
    Statement insert = Prepare(_db, "INSERT INTO entries (app_id, udid, type, sid, uid, time, json) VALUES (?,?,?,?,?,?,?)");
    for (const StoredEntry& entry : entries) {
      // SQLite refuses new bindings on a statement that has been stepped but not reset. On the
      // first pass the reset has no effect.
      sqlite3_reset(insert.get());
      BindText(insert.get(), 1, entry.appId);
      BindText(insert.get(), 2, entry.udid);
      BindText(insert.get(), 3, entry.type);
      BindText(insert.get(), 4, entry.sid);
      BindText(insert.get(), 5, entry.uid);
      sqlite3_bind_int64(insert.get(), 6, entry.time);
      BindText(insert.get(), 7, entry.json);
      Finish(_db, insert.get());
    }
    Execute("COMMIT");
  } catch (...) {
    Execute("ROLLBACK");
    throw;
  }
}

void ReportStore::AddAlive(const std::string& sessionId, std::int64_t time) {
  std::lock_guard lock(_mutex);
  Statement insert = Prepare(_db, "INSERT INTO alive (sid, time) VALUES (?, ?)");
  BindText(insert.get(), 1, sessionId);
  sqlite3_bind_int64(insert.get(), 2, time);
  Finish(_db, insert.get());
}

// Ordering by id returns the entries in the order they were inserted. The whole table is loaded
// into memory.
std::vector<StoredEntry> ReportStore::Entries() {
  std::lock_guard lock(_mutex);
  Statement select = Prepare(_db, "SELECT app_id, udid, type, sid, uid, time, json FROM entries ORDER BY id");
  std::vector<StoredEntry> entries;
  while (sqlite3_step(select.get()) == SQLITE_ROW)
    entries.push_back({ColumnText(select.get(), 0), ColumnText(select.get(), 1), ColumnText(select.get(), 2),
                       ColumnText(select.get(), 3), ColumnText(select.get(), 4), sqlite3_column_int64(select.get(), 5),
                       ColumnText(select.get(), 6)});
  return entries;
}

std::int64_t ReportStore::AliveCount(const std::string& sessionId) {
  std::lock_guard lock(_mutex);
  Statement count = Prepare(_db, "SELECT COUNT(*) FROM alive WHERE sid = ?");
  BindText(count.get(), 1, sessionId);
  return sqlite3_step(count.get()) == SQLITE_ROW ? sqlite3_column_int64(count.get(), 0) : 0;
}

}  // namespace services
