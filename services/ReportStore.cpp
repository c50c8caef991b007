#include "services/ReportStore.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace services {
namespace {

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
    throw std::runtime_error(std::string("services database: ") + sqlite3_errmsg(db));
  return Statement(statement);
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const unsigned char* text = sqlite3_column_text(statement, column);
  return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

void Finish(sqlite3* db, sqlite3_stmt* statement) {
  if (sqlite3_step(statement) != SQLITE_DONE)
    throw std::runtime_error(std::string("services database: ") + sqlite3_errmsg(db));
}

}  // namespace

ReportStore::ReportStore(const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (sqlite3_open(file.c_str(), &_db) != SQLITE_OK) {
    const std::string reason = _db != nullptr ? sqlite3_errmsg(_db) : "out of memory";
    sqlite3_close(_db);
    throw std::runtime_error("services database " + file.string() + ": " + reason);
  }
  sqlite3_busy_timeout(_db, 2000);
  Execute("PRAGMA journal_mode=WAL");
  Execute(
      "CREATE TABLE IF NOT EXISTS entries (id INTEGER PRIMARY KEY, received INTEGER DEFAULT (strftime('%s','now')),"
      " app_id TEXT, udid TEXT, type TEXT, sid TEXT, uid TEXT, time INTEGER, json TEXT)");
  Execute("CREATE TABLE IF NOT EXISTS alive (id INTEGER PRIMARY KEY, sid TEXT, time INTEGER)");
}

ReportStore::~ReportStore() { sqlite3_close(_db); }

void ReportStore::Execute(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string reason = error != nullptr ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error("services database: " + reason);
  }
}

void ReportStore::AddEntries(const std::vector<StoredEntry>& entries) {
  std::lock_guard lock(_mutex);
  Execute("BEGIN");
  try {
    Statement insert = Prepare(_db, "INSERT INTO entries (app_id, udid, type, sid, uid, time, json) VALUES (?,?,?,?,?,?,?)");
    for (const StoredEntry& entry : entries) {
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
