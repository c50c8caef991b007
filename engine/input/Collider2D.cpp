/*
 * Keeps one list of enabled colliders shared by all worlds, which Enabled filters per world.
 */
#include "engine/input/Collider2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {
std::vector<Collider2D*>& Registry() {
  static std::vector<Collider2D*> colliders;
  return colliders;
}
}  // namespace

void Collider2D::OnEnable() { Registry().push_back(this); }
// Erasing keeps the others in enabling order, on which the tie rule of Pick rests.
void Collider2D::OnDisable() { std::erase(Registry(), this); }

std::vector<Collider2D*> Collider2D::Enabled(World& world) {
  std::vector<Collider2D*> found;
  for (Collider2D* c : Registry())
    if (&c->world() == &world && c->isActiveAndEnabled() && !c->IsDestroying()) found.push_back(c);
  return found;
}

Vec2 Collider2D::ToShape(Vec2 worldPoint) const {
  // Borrowing the object's z leaves no depth difference to turn into x or y.
  return transform().InverseTransformPoint(Vec3(worldPoint, transform().position().z)).xy() - _offset;
}

}  // namespace engine
