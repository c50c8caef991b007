/*
 * Builds the dots and keeps one marker object in step with one flag. Bind drops the old
 * subscription, listens to the new flag and copies its present value, so the marker is right
 * before any change arrives. A dot is two circles, a cream one behind and a smaller red one in
 * front.
 */
#include "ui/redpoint/RedPointMarker.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "ui/redpoint/RedPointController.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

engine::GameObject& RedPointMarker::BuildDot(engine::GameObject& control, engine::Vec2 at, float size) {
  engine::RectTransform& ring = UIStyle::Place(control, "RedPoint", {1, 1}, at, {size, size});
  auto& back = ring.gameObject().AddComponent<engine::UIImage>("Shape/Circle");
  back.SetColor(UIStyle::kCream);
  back.SetRaycastTarget(false);
  // Inset by 4 on each side, so the default 34 units leave a red circle 26 wide.
  auto& dot = UIStyle::Stretch(ring.gameObject(), "Dot", {4, 4}, {-4, -4}).gameObject().AddComponent<engine::UIImage>(
      "Shape/Circle");
  dot.SetColor(UIStyle::kRed);
  dot.SetRaycastTarget(false);
  return ring.gameObject();
}

engine::GameObject& RedPointMarker::BuildWorldDot(engine::GameObject& parent, engine::Vec2 at, float size) {
  engine::GameObject& ring = parent.AddChild("RedPoint");
  ring.transform().SetPosition(parent.transform().position() + engine::Vec3(at, 0));
  auto& back = ring.AddComponent<engine::SpriteRenderer>(engine::Sprite("Shape/Circle", {size, size}));
  back.SetColor(UIStyle::kCream);
  back.SetSortingOrder(kWorldSortingOrder);
  engine::GameObject& dotObject = ring.AddChild("Dot");
  // At 0.78 of the ring, a 0.36 dot has a red centre of about 0.28; the next sorting order puts it
  // in front.
  auto& dot = dotObject.AddComponent<engine::SpriteRenderer>(engine::Sprite("Shape/Circle", {size * 0.78f, size * 0.78f}));
  dot.SetSortingOrder(kWorldSortingOrder + 1);
  dot.SetColor(UIStyle::kRed);
  return ring;
}

RedPointMarker::~RedPointMarker() { Unbind(); }

void RedPointMarker::Bind(RedPointController& owner, foundation::EventData<bool>& flag, engine::GameObject& marker) {
  Unbind();
  _owner = &owner;
  _flag = &flag;
  _marker = &marker;
  _handler = flag.OnValueChange.Subscribe([this](bool, bool shown) {
    if (engine::GameObject* object = _marker.get()) object->SetActive(shown);
  });
  marker.SetActive(flag.Value());
}

void RedPointMarker::Unbind() {
  // The flag is a raw pointer into data the owner holds, so it is touched here only while the
  // owner is alive.
  if (_flag && _owner) _flag->OnValueChange.Unsubscribe(_handler);
  _flag = nullptr;
  _handler = nullptr;
}

}  // namespace ui
