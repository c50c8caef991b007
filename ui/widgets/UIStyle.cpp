/*
 * Builds the pieces of a screen as child objects with their components already set. Place and
 * Stretch make the child and its RectTransform, Sliced puts a picture on an object, and Panel,
 * Label, Button and Backdrop are put together from these. The builders return references to what
 * they made, so a caller can adjust it further or hang children on it.
 */
#include "ui/widgets/UIStyle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/OutputFill.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace ui {

using namespace engine;

RectTransform& UIStyle::Place(GameObject& parent, std::string name, Vec2 anchor, Vec2 at, Vec2 size) {
  auto& r = parent.AddChild(std::move(name)).AddComponent<RectTransform>();
  r.SetPlaced(anchor, at, size);
  return r;
}

RectTransform& UIStyle::Stretch(GameObject& parent, std::string name, Vec2 lo, Vec2 hi) {
  auto& r = parent.AddChild(std::move(name)).AddComponent<RectTransform>();
  r.SetStretch();
  r.SetOffsets(lo, hi);
  return r;
}

UIImage& UIStyle::Sliced(GameObject& object, std::string_view sprite, Color tint, float corner) {
  auto& image = object.AddComponent<UIImage>(sprite);
  image.SetSliced(corner);
  image.SetColor(tint);
  return image;
}

GameObject& UIStyle::Panel(GameObject& parent, std::string name, Vec2 at, Vec2 size, Color tint) {
  GameObject& panel = Place(parent, std::move(name), {0.5f, 0.5f}, at, size).gameObject();
  // The shadow reaches 26 units past the panel at each side, 40 below and 14 above, so it seems to
  // fall downwards. It takes no presses, since it overhangs the panel.
  GameObject& shadow = Stretch(panel, "Shadow", {-26, -40}, {26, 14}).gameObject();
  Sliced(shadow, "UI/Shadow", Color::White(), 70).SetRaycastTarget(false);
  GameObject& face = Stretch(panel, "Face").gameObject();
  Sliced(face, "UI/Panel", tint);
  return panel;
}

UIText& UIStyle::Label(GameObject& parent, std::string name, std::string text, float size, Color color, Vec2 at, Vec2 box) {
  GameObject& o = Place(parent, std::move(name), {0.5f, 0.5f}, at, box).gameObject();
  auto& label = o.AddComponent<UIText>(std::move(text), size);
  label.SetColor(color);
  return label;
}

Button& UIStyle::Button(GameObject& parent, std::string name, std::string caption, Vec2 at, Vec2 size, Color tint) {
  GameObject& o = Place(parent, std::move(name), {0.5f, 0.5f}, at, size).gameObject();
  Sliced(o, "UI/Button", tint);
  // Inside this class the plain name Button means this method, so the component needs its
  // namespace.
  auto& button = o.AddComponent<engine::Button>();
  GameObject& labelObject = Stretch(o, "Label", {16, 10}, {-16, -4}).gameObject();
  // Sizes follow the button's height: 104 units give a font of 43.68 and a best-fit value of 26.
  auto& label = labelObject.AddComponent<UIText>(std::move(caption), size.y * 0.42f);
  label.SetBold(true);
  label.SetBestFit(size.y * 0.25f);
  label.SetOutlineColor({0, 0, 0, 0.35f});
  return button;
}

GameObject& UIStyle::Backdrop(GameObject& dialog, Color tint) {
  GameObject& o = Stretch(dialog, "Backdrop").gameObject();
  o.AddComponent<engine::OutputFill>();  // on a television's spanning canvas, the whole window
  o.AddComponent<UIImage>().SetColor(tint);
  // First among the siblings, so it lies behind the dialog's pieces even if they were added
  // earlier.
  o.SetSiblingIndex(0);
  return o;
}

}  // namespace ui
