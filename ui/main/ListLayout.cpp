#include "ui/main/ListLayout.h"

namespace ui {

ListLayout ListLayout::Portrait() {
  ListLayout l;
  l.listAnchor = {0, 1};
  l.listAt = {118, -350 - 520};
  l.listSize = {216, 1040};
  l.entry = {212, 120};
  l.gap = 10;
  // The flag row sits high, so a name of two lines fits under it at its full size.
  l.flag = {{0, 0.5f}, {44, 27}, {56, 56}};
  l.rate = {{0, 0.5f}, {144, 27}, {112, 44}};
  l.lock = {{0, 0.5f}, {120, 27}, {48, 48}};
  l.name = {{0.5f, 0}, {0, 31}, {204, 58}};
  l.rateSize = 26;
  l.nameSize = 23;
  l.twoLineNames = true;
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
