// The shown interface labels whose text, as the glyph cache lays it out at the size it is
// drawn (after best fit), is wider than its rectangle, or has more lines than it holds.
#pragma once

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/GlyphCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIText.h"

namespace test {

// "Main/Safe/Money": the object's names from its root.
inline std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name();
  for (const engine::GameObject* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
  return path;
}

// One line per label that does not fit: its path, its text, and how much room it needed.
inline std::vector<std::string> OverflowingLabels(const engine::World& world, engine::GlyphCache& glyphs) {
  // A pixel or two of hinting is no overflow a player sees.
  constexpr float kSlackPixels = 2;
  std::vector<std::string> found;
  std::set<const engine::UIText*> seen;
  engine::UICanvas::ForEachEnabled(world, [&](engine::UICanvas& canvas) {
    canvas.Layout();
    const float pixelsPerUnit = 1 / canvas.unitsPerPixel();
    for (engine::UIText* label : canvas.gameObject().GetComponentsInChildren<engine::UIText>()) {
      if (!seen.insert(label).second || label->text().empty() || !label->enabled()) continue;
      const auto* rect = label->gameObject().GetComponent<engine::RectTransform>();
      if (!rect) continue;
      const engine::Rect room = rect->WorldRect();
      const float roomWidth = room.width * pixelsPerUnit, roomHeight = room.height * pixelsPerUnit;
      if (roomWidth < 1) continue;  // a free label, placed by its point alone
      const float wanted = label->fontSize() * std::abs(label->transform().lossyScale().y) * pixelsPerUnit;
      if (wanted < 2) continue;  // too small to be drawn
      const int size = static_cast<int>(std::lround(wanted));
      const engine::Vec2 used = glyphs.Measure(label->text(), size, label->bold()) * (wanted / static_cast<float>(size));
      const auto breaks = std::count(label->text().begin(), label->text().end(), '\n');
      // The ink of the lines: the line skips between them, and one line height for the last.
      const float lineSkip = used.y / static_cast<float>(breaks + 1);
      const float ink = lineSkip * static_cast<float>(breaks) + wanted;
      const bool wide = used.x > roomWidth + kSlackPixels;
      const bool tall = breaks > 0 && ink > roomHeight + kSlackPixels;
      if (!wide && !tall) continue;
      std::ostringstream line;
      line << PathOf(label->gameObject()) << " \"" << label->text() << "\": " << std::lround(used.x) << "x"
           << std::lround(used.y) << " px in " << std::lround(roomWidth) << "x" << std::lround(roomHeight);
      found.push_back(line.str());
    }
  });
  return found;
}

}  // namespace test
