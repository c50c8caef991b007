/*
 * Stores ads and the rewards claimed for them, and paints the two pictures that a database without
 * ads starts with. The constructor opens the file, creates the tables and then seeds them, in that
 * order. Later calls share one connection under _mutex: AdFor picks an ad, Image delivers its
 * picture, and Claim records a reward that AdFor then takes into account.
 */
#include "services/AdStore.h"

#include <algorithm>

#include "game/art/ArtCatalog.h"
#include "engine/render/PngFile.h"
#include "engine/render/TextureAtlas.h"
#include "services/Sqlite.h"

namespace services {
namespace {

using namespace sqlite;

// A 960 x 540 ad of one of the game's restaurants, painted by the game's art: the room on
// the left, the emblem and three of its dishes on a cream card.
std::string RestaurantPicture(std::string_view cuisine) {
  const std::string room = game::ArtCatalog::Room(cuisine), emblem = game::ArtCatalog::Emblem(cuisine);
  // The emblem is at index 0 and the dishes at 1 to 3; the drawing below relies on this order.
  std::vector<std::string> names = {emblem};
  for (int dish = 0; dish < 3; ++dish) names.push_back(game::ArtCatalog::Dish(cuisine, dish, dish));
  // The room at the game's density, the small pictures sharper.
  engine::TextureAtlas roomAtlas(1024, 2048), smallAtlas(2048, 2048);
  const std::vector<std::string_view> roomOnly = {room};
  game::ArtCatalog::Book().PaintInto(roomAtlas, 60, roomOnly);
  const std::vector<std::string_view> smallOnly(names.begin(), names.end());
  game::ArtCatalog::Book().PaintInto(smallAtlas, 300, smallOnly);
  // Cuts a named region out of an atlas into an image of its own, row by row because the atlas is
  // wider than the region, then shrinks it. An unknown name gives an empty image, so nothing is
  // drawn.
  const auto picture = [](const engine::TextureAtlas& atlas, const std::string& name, int width, int height) {
    const engine::AtlasRegion* region = atlas.Find(name);
    if (!region) return engine::Image();
    engine::Image part(region->width, region->height);
    for (int y = 0; y < region->height; ++y)
      std::copy_n(atlas.image().row(region->y + y) + region->x, region->width, part.row(y));
    return part.Shrunk(width, height);
  };
  engine::Image ad(960, 540, engine::Rgba{250, 240, 220, 255});
  const engine::Image roomPicture = picture(roomAtlas, room, 304, 540);
  ad.Blit(roomPicture, 0, 0);
  // There is no clipping here, so a part must lie wholly inside the ad.
  const auto over = [&ad](const engine::Image& part, int x, int y) {  // alpha over the card
    for (int py = 0; py < part.height(); ++py)
      for (int px = 0; px < part.width(); ++px) {
        const engine::Rgba top = part.at(px, py);
        engine::Rgba& bottom = ad.at(x + px, y + py);
        // A weighted mean by the top pixel's alpha: 200 over 100 at alpha 128 gives (25600 +
        // 12700) / 255 = 150. The result stays within 0 to 255.
        const auto mix = [&](std::uint8_t a, std::uint8_t b) {
          return static_cast<std::uint8_t>((a * top.a + b * (255 - top.a)) / 255);
        };
        bottom = {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255};
      }
  };
  // Centred on the card, the 656 pixels right of the room: x runs from 482 to 782. It ends at y
  // 330, above the dishes at 350.
  over(picture(smallAtlas, emblem, 300, 300), 304 + (656 - 300) / 2, 30);
  // The dishes start at x 352, 552 and 752, and the last ends at 912, which leaves 48 pixels on
  // either side of the card.
  for (int dish = 0; dish < 3; ++dish)
    over(picture(smallAtlas, names[static_cast<std::size_t>(1 + dish)], 160, 160), 304 + 48 + dish * 200, 350);
  return engine::PngFile::Encode(ad);
}

}  // namespace

AdStore::AdStore(const std::filesystem::path& file) {
  // A bare file name has no parent, and create_directories must not be given an empty path.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  _db = Open(file.string());
  Execute(_db, "CREATE TABLE IF NOT EXISTS ads (id INTEGER PRIMARY KEY, type INTEGER, url TEXT, image BLOB)");
  Execute(_db,
          "CREATE TABLE IF NOT EXISTS ad_rewards (app_id TEXT, udid TEXT, adv_id INTEGER, claimed INTEGER DEFAULT "
          "(strftime('%s','now')), PRIMARY KEY (app_id, udid, adv_id))");
  Seed();
}

AdStore::~AdStore() { sqlite3_close(_db); }

// Does nothing once the table has a row, so the pictures are not painted at every start. It must
// not hold _mutex, because Add locks it; the constructor calls it before any other thread can use
// the store.
void AdStore::Seed() {
  Statement count = Prepare(_db, "SELECT COUNT(*) FROM ads");
  if (sqlite3_step(count.get()) == SQLITE_ROW && sqlite3_column_int64(count.get(), 0) > 0) return;
  Add(1, "https://example.com/bistro/restaurants/thai", RestaurantPicture("thai"));
  Add(2, "https://example.com/bistro/restaurants/american", RestaurantPicture("american"));
}

std::int64_t AdStore::Add(int type, const std::string& url, const std::string& png) {
  std::lock_guard lock(_mutex);
  Statement insert = Prepare(_db, "INSERT INTO ads (type, url, image) VALUES (?, ?, ?)");
  sqlite3_bind_int(insert.get(), 1, type);
  BindText(insert.get(), 2, url);
  // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes.
  sqlite3_bind_blob(insert.get(), 3, png.data(), static_cast<int>(png.size()), SQLITE_TRANSIENT);
  Finish(_db, insert.get());
  return sqlite3_last_insert_rowid(_db);
}

// claimed is 0 or 1, so sorting by it puts unclaimed ads first, then the lowest id. With ads 1 and
// 2, a device that has claimed 1 gets 2; after claiming both it gets 1 again, marked as rewarded.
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

// The primary key over application, device and ad makes a repeated claim change no rows. The ad's
// existence is not checked here, so callers ask Exists first.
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
  // The pointer belongs to the statement and dies with it, so the bytes are copied into a string
  // before returning. It is null for an empty blob.
  const void* blob = sqlite3_column_blob(select.get(), 0);
  const int size = sqlite3_column_bytes(select.get(), 0);
  return blob ? std::string(static_cast<const char*>(blob), static_cast<std::size_t>(size)) : std::string();
}

}  // namespace services
