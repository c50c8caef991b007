// The one place the interface takes its input: the world's pointer layer (see
// IPointerLayer), made when the first canvas is enabled. At the input phase, before any
// world gesture, it routes
//   presses, moves and releases to the widgets (UIPointerRouter); a press on a
//     selectable widget also focuses it, without a highlight;
//   keys to the focus navigator (arrows, Enter, the focused widget's own keys);
//   typed and composed text to the focused text field.
// Back (Escape) is left to the key notices: the interface stack's back control uses it.
#pragma once

#include "engine/core/WorldService.h"
#include "engine/input/IPointerLayer.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/UIPointerRouter.h"

namespace engine {

class World;

class UIEventSystem : public WorldService, public IPointerLayer {
 public:
  explicit UIEventSystem(World& world);
  // The world's event system, attached to its input system.
  static UIEventSystem& Of(World& world);

  FocusNavigator& focus() { return _focus; }
  UIPointerRouter& router() { return _router; }

  bool PointerDown(Vec2 screen) override;
  void PointerMove(Vec2 screen) override;
  void PointerUp(Vec2 screen, bool cancelled) override;
  bool KeyDown(Key key) override;
  void TextInput(std::string_view text) override;
  void TextComposition(std::string_view text, int cursor) override;

 private:
  // Hands the focused text field an edit; a field that fails is logged, the frame goes on.
  template <typename Edit>
  void ToField(const char* what, Edit edit);
  World* _world;
  UIPointerRouter _router;
  FocusNavigator _focus;
};

}  // namespace engine
