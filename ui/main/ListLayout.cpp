#include "ui/main/ListLayout.h"

#include "game/scene/RestaurantLayout.h"

namespace ui {

ListLayout ListLayout::Portrait() {
  ListLayout l;
  l.entry = {94, 112};
  l.gap = 8;
  l.listAnchor = {0, 1};
  const auto count = static_cast<float>(game::RestaurantLayout::kRestaurantIDs.size());
  l.listSize = {l.entry.x, count * l.entry.y + (count - 1) * l.gap};
  l.listAt = {4 + l.listSize.x / 2, -350 - l.listSize.y / 2};
  l.flag = {{0.5f, 0.5f}, {0, 15}, {72, 72}};
  l.lock = {{0.5f, 0.5f}, {0, -36}, {38, 38}};  // where a locked restaurant has no rate
  l.rate = {{0.5f, 0.5f}, {0, -36}, {88, 34}};
  l.rateSize = 25;
  l.smallestShare = 0.62f;
  l.names = false;
  return l;
}

ListLayout ListLayout::Television() {
  ListLayout l;
  l.listAnchor = {0, 1};
  l.listSize = {1040, 1216};
  l.listAt = {0, -330 - l.listSize.y / 2};  // across: the middle of the bar
  l.entry = {1040, 140};
  l.gap = 12;
  l.flag = {{0, 0.5f}, {76, 0}, {112, 112}};
  // Each box holds a line of its size (1.2 times the font size).
  l.name = {{0, 0.5f}, {150 + 430, 31}, {860, 74}};
  l.rate = {{0, 0.5f}, {150 + 430, -35}, {860, 64}};
  l.lock = {{0, 0.5f}, {186, -30}, {64, 64}};
  l.nameSize = 60;
  l.rateSize = 52;
  l.smallest = 50;  // never under 28 pixels
  l.leftAligned = true;
  l.boldNames = true;
  l.beyondViewport = true;
  return l;
}

}  // namespace ui
