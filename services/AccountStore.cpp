/*
 * Keeps accounts, login tokens and failure counters in three SQLite tables over one connection.
 * Each public method takes _mutex for its whole statement, directly or through One, so threads can
 * share the store. Times are passed in by the caller as whole seconds, and the queries compare
 * them with the stored expiry or window start.
 */
#include "services/AccountStore.h"

#include "services/Sqlite.h"

namespace services {

using sqlite::BindText;
using sqlite::ColumnText;
using sqlite::Finish;
using sqlite::Prepare;
using sqlite::Statement;

AccountStore::AccountStore(const std::filesystem::path& file) : _db(sqlite::Open(file)) {
  Execute(
      "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, username TEXT UNIQUE NOT NULL, pwhash TEXT,"
      " open_id TEXT UNIQUE NOT NULL, bound INTEGER DEFAULT 0, card_name TEXT, card_hash TEXT,"
      " created INTEGER DEFAULT (strftime('%s','now')))");
  Execute("CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, account_id INTEGER NOT NULL, expires INTEGER NOT NULL)");
  Execute("CREATE TABLE IF NOT EXISTS login_failures (key TEXT PRIMARY KEY, count INTEGER NOT NULL, first_at INTEGER NOT NULL)");
}

// sqlite3_close refuses to close while a prepared statement is still open, so no statement may
// outlive the method that made it.
AccountStore::~AccountStore() { sqlite3_close(_db); }

void AccountStore::Execute(const char* sql) { sqlite::Execute(_db, sql); }

// OR IGNORE turns a clash with a UNIQUE column into an insert of no rows instead of an error. The
// account's id and bound fields are not written: SQLite assigns the id, and bound starts at 0.
bool AccountStore::Add(const Account& account) {
  std::lock_guard lock(_mutex);
  Statement insert = Prepare(_db, "INSERT OR IGNORE INTO accounts (username, pwhash, open_id) VALUES (?, ?, ?)");
  BindText(insert.get(), 1, account.username);
  BindText(insert.get(), 2, account.passwordHash);
  BindText(insert.get(), 3, account.openId);
  Finish(_db, insert.get());
  // The change count belongs to the connection, so it must be read before the lock is released.
  return sqlite3_changes(_db) == 1;
}

// Runs a query for at most one account. The SQL must select id, username, pwhash, open_id and
// bound in that order, since columns are read by position; number is bound only when there is a
// second parameter. The lock is taken here, so callers must not hold the non-recursive mutex
// already.
std::optional<Account> AccountStore::One(const char* sql, const std::string& text, std::int64_t number) {
  std::lock_guard lock(_mutex);
  Statement select = Prepare(_db, sql);
  BindText(select.get(), 1, text);
  if (sqlite3_bind_parameter_count(select.get()) > 1) sqlite3_bind_int64(select.get(), 2, number);
  if (sqlite3_step(select.get()) != SQLITE_ROW) return std::nullopt;
  return Account{sqlite3_column_int64(select.get(), 0), ColumnText(select.get(), 1), ColumnText(select.get(), 2),
                 ColumnText(select.get(), 3), sqlite3_column_int(select.get(), 4) != 0};
}

std::optional<Account> AccountStore::ByName(const std::string& username) {
  return One("SELECT id, username, pwhash, open_id, bound FROM accounts WHERE username = ?", username, 0);
}

// A token whose expiry equals now is already refused, because the comparison is strict.
std::optional<Account> AccountStore::ByToken(const std::string& tokenHash, std::int64_t now) {
  return One(
      "SELECT a.id, a.username, a.pwhash, a.open_id, a.bound FROM tokens t JOIN accounts a ON a.id = t.account_id"
      " WHERE t.hash = ? AND t.expires > ?",
      tokenHash, now);
}

void AccountStore::Bind(std::int64_t accountId, const std::string& cardName, const std::string& cardIdHash) {
  std::lock_guard lock(_mutex);
  Statement update = Prepare(_db, "UPDATE accounts SET bound = 1, card_name = ?, card_hash = ? WHERE id = ?");
  BindText(update.get(), 1, cardName);
  BindText(update.get(), 2, cardIdHash);
  sqlite3_bind_int64(update.get(), 3, accountId);
  Finish(_db, update.get());
}

void AccountStore::AddToken(const std::string& tokenHash, std::int64_t accountId, std::int64_t expires) {
  std::lock_guard lock(_mutex);
  Statement insert = Prepare(_db, "INSERT INTO tokens (hash, account_id, expires) VALUES (?, ?, ?)");
  BindText(insert.get(), 1, tokenHash);
  sqlite3_bind_int64(insert.get(), 2, accountId);
  sqlite3_bind_int64(insert.get(), 3, expires);
  Finish(_db, insert.get());
}

void AccountStore::DropToken(const std::string& tokenHash) {
  std::lock_guard lock(_mutex);
  Statement drop = Prepare(_db, "DELETE FROM tokens WHERE hash = ?");
  BindText(drop.get(), 1, tokenHash);
  Finish(_db, drop.get());
}

int AccountStore::Failures(const std::string& key, std::int64_t now, std::int64_t window) {
  std::lock_guard lock(_mutex);
  // With now 2000 and a window of 900, a counter begun at 1101 still counts and one begun at 1100
  // reads as 0, though its row remains.
  Statement select = Prepare(_db, "SELECT count FROM login_failures WHERE key = ? AND first_at > ?");
  BindText(select.get(), 1, key);
  sqlite3_bind_int64(select.get(), 2, now - window);
  return sqlite3_step(select.get()) == SQLITE_ROW ? sqlite3_column_int(select.get(), 0) : 0;
}

// A window starts with the first failure; one that has run out starts again at one.
void AccountStore::AddFailure(const std::string& key, std::int64_t now, std::int64_t window) {
  std::lock_guard lock(_mutex);
  // Both CASE expressions see the row as it was before the update. With window 900 and a row of
  // count 3 begun at 1000, a failure at 1500 gives count 4 and keeps 1000; one at 2000 gives count
  // 1 and start 2000.
  Statement upsert = Prepare(_db,
                             "INSERT INTO login_failures (key, count, first_at) VALUES (?1, 1, ?2) ON CONFLICT(key) DO UPDATE SET"
                             " count = CASE WHEN first_at > ?2 - ?3 THEN count + 1 ELSE 1 END,"
                             " first_at = CASE WHEN first_at > ?2 - ?3 THEN first_at ELSE ?2 END");
  BindText(upsert.get(), 1, key);
  sqlite3_bind_int64(upsert.get(), 2, now);
  sqlite3_bind_int64(upsert.get(), 3, window);
  Finish(_db, upsert.get());
}

void AccountStore::ClearFailures(const std::string& key) {
  std::lock_guard lock(_mutex);
  Statement drop = Prepare(_db, "DELETE FROM login_failures WHERE key = ?");
  BindText(drop.get(), 1, key);
  Finish(_db, drop.get());
}

}  // namespace services
