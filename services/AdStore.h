// The house ads of bistro-services in its SQLite database: the ads (type, link, PNG image)
// and the rewards claimed, one per device and ad, so a second claim is refused. A new
// database is seeded with ads of the game's own restaurants, their pictures painted by
// the game's art.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace services {

struct StoredAd {
  std::int64_t id = 0;
  int type = 1;  // 1 install, 2 view
  std::string url;
  bool rewarded = false;  // claimed by the asking device
};

class AdStore {
 public:
  explicit AdStore(const std::filesystem::path& file);
  ~AdStore();
  AdStore(const AdStore&) = delete;
  AdStore& operator=(const AdStore&) = delete;

  // The ad for a device: the first one it has not been rewarded for, else the first; none
  // when there are no ads.
  std::optional<StoredAd> AdFor(const std::string& appId, const std::string& udid);
  bool Exists(std::int64_t id);
  // Records the claim; false when the device had claimed this ad already.
  bool Claim(const std::string& appId, const std::string& udid, std::int64_t id);
  // The ad's PNG, empty when there is none.
  std::string Image(std::int64_t id);
  std::int64_t Add(int type, const std::string& url, const std::string& png);

 private:
  void Seed();

  sqlite3* _db = nullptr;
  std::mutex _mutex;
};

}  // namespace services
