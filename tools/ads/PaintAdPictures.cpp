// Paints the seed pictures of bistro-services' house ads with the game's art, so the services
// need no game code: bistro_ad_pictures DIR writes DIR/<cuisine>.png for each cuisine that
// AdStore seeds (960 x 540 PNGs).
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PngFile.h"
#include "engine/render/TextureAtlas.h"
#include "game/art/ArtCatalog.h"
#include "services/AdStore.h"

namespace {

// A 960 x 540 ad of one of the game's restaurants, painted by the game's art: the room on
// the left, the emblem and three of its dishes on a cream card.
engine::Image RestaurantPicture(std::string_view cuisine) {
  const std::string room = game::ArtCatalog::Room(cuisine), emblem = game::ArtCatalog::Emblem(cuisine);
  std::vector<std::string> names = {emblem};
  for (int dish = 0; dish < 3; ++dish) names.push_back(game::ArtCatalog::Dish(cuisine, dish, dish));
  // The room at the game's density, the small pictures sharper.
  engine::TextureAtlas roomAtlas(1024, 2048), smallAtlas(2048, 2048);
  const std::vector<std::string_view> roomOnly = {room};
  game::ArtCatalog::Book().PaintInto(roomAtlas, 60, roomOnly);
  const std::vector<std::string_view> smallOnly(names.begin(), names.end());
  game::ArtCatalog::Book().PaintInto(smallAtlas, 300, smallOnly);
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
  const auto over = [&ad](const engine::Image& part, int x, int y) {  // alpha over the card
    for (int py = 0; py < part.height(); ++py)
      for (int px = 0; px < part.width(); ++px) {
        const engine::Rgba top = part.at(px, py);
        engine::Rgba& bottom = ad.at(x + px, y + py);
        const auto mix = [&](std::uint8_t a, std::uint8_t b) {
          return static_cast<std::uint8_t>((a * top.a + b * (255 - top.a)) / 255);
        };
        bottom = {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255};
      }
  };
  over(picture(smallAtlas, emblem, 300, 300), 304 + (656 - 300) / 2, 30);
  for (int dish = 0; dish < 3; ++dish)
    over(picture(smallAtlas, names[static_cast<std::size_t>(1 + dish)], 160, 160), 304 + 48 + dish * 200, 350);
  return ad;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: bistro_ad_pictures DIR\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const services::SeedAd& seed : services::AdStore::kSeeds)
    if (!engine::PngFile::Write(RestaurantPicture(seed.picture), folder / (std::string(seed.picture) + ".png"))) return 1;
  return 0;
}
