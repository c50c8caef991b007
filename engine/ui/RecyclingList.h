// The adapter of a scroll view over a long list: only the rows in sight (and one more) exist.
// It sizes the scroll view's content for every row, and as the content moves it hands the
// rows that left the view to the indices coming into it, rebinding them; new rows are
// made only while there are fewer than a screenful. Rows are placed along the scroll
// axis, extent units each, spacing apart.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"

namespace engine {

class GameObject;
class RectTransform;
class ScrollRect;

class RecyclingList : public Component {
 public:
  // Makes an empty row under the content (its look); bind fills it in for an index.
  using MakeRow = std::function<void(GameObject& row)>;
  using BindRow = std::function<void(GameObject& row, int index)>;

  void Setup(ScrollRect& scroll, float extent, float spacing, MakeRow make, BindRow bind);
  int count() const { return _count; }
  // Sets the number of rows and rebinds those in sight.
  void SetCount(int count);
  // Rebinds the rows in sight (their data changed).
  void Refresh();
  // Scrolls so that the row comes to the start of the view.
  void ScrollTo(int index);

  int rowsMade() const { return _made; }
  // The row object showing index, or null when it is out of sight.
  GameObject* RowAt(int index) const;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  struct Row {
    Ref<GameObject> object;
    int index = -1;
  };
  void Fill(bool rebindAll);
  void Place(Row& row, int index);
  RectTransform* Content() const;

  Ref<ScrollRect> _scroll;
  float _extent = 100;
  float _spacing = 0;
  MakeRow _make;
  BindRow _bind;
  int _count = 0;
  int _made = 0;
  float _viewLength = -1;  // the view's length at the last fill
  std::vector<Row> _rows;
  Subscription _moved;
};

}  // namespace engine
