// The account service's SQLite tables: accounts (user name, Argon2id password hash, open ID,
// identity binding), login tokens (kept only as their SHA-256, with an expiry time) and the
// failed-login counters per account and per address. Every statement binds its values.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace services {

struct Account {
  std::int64_t id = 0;
  std::string username;
  std::string passwordHash;  // empty for a visitor account
  std::string openId;
  bool bound = false;
};

class AccountStore {
 public:
  explicit AccountStore(const std::filesystem::path& file);
  ~AccountStore();
  AccountStore(const AccountStore&) = delete;
  AccountStore& operator=(const AccountStore&) = delete;

  // False when the name is taken.
  bool Add(const Account& account);
  std::optional<Account> ByName(const std::string& username);
  std::optional<Account> ByToken(const std::string& tokenHash, std::int64_t now);
  void Bind(std::int64_t accountId, const std::string& cardName, const std::string& cardIdHash);

  void AddToken(const std::string& tokenHash, std::int64_t accountId, std::int64_t expires);
  void DropToken(const std::string& tokenHash);

  // The failures of a key (an account or an address) within the window ending now.
  int Failures(const std::string& key, std::int64_t now, std::int64_t window);
  void AddFailure(const std::string& key, std::int64_t now, std::int64_t window);
  void ClearFailures(const std::string& key);

 private:
  void Execute(const char* sql);
  std::optional<Account> One(const char* sql, const std::string& text, std::int64_t number);

  sqlite3* _db = nullptr;
  std::mutex _mutex;
};

}  // namespace services
