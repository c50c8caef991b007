/*
 * Opens a database file and runs plain SQL on it, turning SQLite's error codes into
 * std::runtime_error.
 */
#include "services/Sqlite.h"

namespace services::sqlite {

sqlite3* Open(const std::string& file) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
    const std::string reason = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
    // A failed open can still hand back a handle, so the reason is copied before this close frees
    // it.
    sqlite3_close(db);
    throw std::runtime_error("services database " + file + ": " + reason);
  }
  sqlite3_busy_timeout(db, 2000);
  Execute(db, "PRAGMA journal_mode=WAL");
  return db;
}

void Execute(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string reason = error != nullptr ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error("services database: " + reason);
  }
}

}  // namespace services::sqlite
