/*
 * Builds four dark bands and a frame once, then moves them whenever Set is given another hole. The
 * bands are anchored to the parent's edges and its middle lines, so they keep covering the screen
 * when its size changes.
 */
#include "ui/tutorial/DarkHole.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

using engine::Vec2;

DarkHole& DarkHole::Build(engine::GameObject& parent) {
  engine::GameObject& root = UIStyle::Stretch(parent, "DarkHole").gameObject();
  auto& hole = root.AddComponent<DarkHole>();
  const char* names[] = {"Below", "Above", "Left", "Right"};
  // The names, the stored bands and the table in Set share one order: below, above, left, right.
  for (std::size_t i = 0; i < hole._bands.size(); ++i) {
    engine::GameObject& band = UIStyle::Stretch(root, names[i]).gameObject();
    band.AddComponent<engine::UIImage>("Shape/White").SetColor({0.02f, 0.02f, 0.05f, kDarkness});
    hole._bands[i] = band.GetComponent<engine::RectTransform>();
  }
  engine::RectTransform& frame = UIStyle::Place(root, "Frame", {0.5f, 0.5f}, {}, {});
  // The frame overlaps the hole, so it must not take the presses meant for what lies inside.
  UIStyle::Sliced(frame.gameObject(), "UI/Frame", UIStyle::kCream, 24).SetRaycastTarget(false);
  hole._frame = &frame;
  // An empty hole darkens everything: the lower and upper bands meet at the middle, the side bands
  // have no height and the frame is hidden.
  hole.Set({});
  return hole;
}

// The bands hang from the middle of the screen, so the hole needs no screen size.
void DarkHole::Set(const engine::Rect& hole) {
  _hole = hole;
  struct Band {
    Vec2 anchorMin, anchorMax, offsetMin, offsetMax;
  };
  // On a 1000 by 600 parent, a hole at x -100, y -50, 200 wide and 100 high leaves the lower band
  // from 0 to 250 and the upper from 350 to 600. The side bands fill the strip between them, from
  // 0 to 400 and from 600 to 1000 across.
  const Band bands[] = {
      {{0, 0}, {1, 0.5f}, {0, 0}, {0, hole.y}},
      {{0, 0.5f}, {1, 1}, {0, hole.yMax()}, {0, 0}},
      {{0, 0.5f}, {0.5f, 0.5f}, {0, hole.y}, {hole.x, hole.yMax()}},
      {{0.5f, 0.5f}, {1, 0.5f}, {hole.xMax(), hole.y}, {0, hole.yMax()}},
  };
  for (std::size_t i = 0; i < _bands.size(); ++i) {
    engine::RectTransform* band = _bands[i].get();
    if (!band) continue;
    band->SetAnchorMin(bands[i].anchorMin);
    band->SetAnchorMax(bands[i].anchorMax);
    band->SetOffsets(bands[i].offsetMin, bands[i].offsetMax);
  }
  if (engine::RectTransform* frame = _frame.get()) {
    frame->SetAnchoredPosition(hole.center());
    // The 12 extra units put the frame 6 outside the hole on each side.
    frame->SetSizeDelta({hole.width + 12, hole.height + 12});
    frame->gameObject().SetActive(hole.width > 0 && hole.height > 0);
  }
}

}  // namespace ui
