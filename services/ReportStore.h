// The services' SQLite database: the usage-log entries uploaded by games and their heartbeats.
// Every statement is prepared with bound values; a store is used by one thread at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace services {

struct StoredEntry {
  std::string appId;
  std::string udid;
  std::string type;
  std::string sid;
  std::string uid;
  std::int64_t time = 0;
  std::string json;  // the entry as it was uploaded
};

class ReportStore {
 public:
  // Opens (making when missing) the database; throws std::runtime_error when it cannot.
  explicit ReportStore(const std::filesystem::path& file);
  ~ReportStore();
  ReportStore(const ReportStore&) = delete;
  ReportStore& operator=(const ReportStore&) = delete;

  // Adds one upload's entries in one transaction.
  void AddEntries(const std::vector<StoredEntry>& entries);
  void AddAlive(const std::string& sessionId, std::int64_t time);

  std::vector<StoredEntry> Entries();
  std::int64_t AliveCount(const std::string& sessionId);

 private:
  void Execute(const char* sql);

  sqlite3* _db = nullptr;
  std::mutex _mutex;
};

}  // namespace services
