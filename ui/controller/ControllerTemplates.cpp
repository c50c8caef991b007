/*
 * Builds the objects behind the money and sparkle effects and registers their builders, with those
 * of the popups, in the world's prefab registry. Register hands over functions, so an object gets
 * its parts when a builder is called with its root. The picture builders share one helper and
 * differ in sprite and size.
 */
#include "ui/controller/ControllerTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "ui/UITemplates.h"
#include "ui/controller/UIController.h"
#include "ui/main/MoneyLabelUp.h"
#include "ui/offline/OfflinePopup.h"
#include "ui/rewards/GetMoneyPopup.h"
#include "ui/rewards/ShakeButtonController.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

namespace {

constexpr engine::Color kGold{1, 0.86f, 0.3f, 1};
constexpr engine::Color kOutline{0.25f, 0.12f, 0.02f, 0.9f};

// Centres a square picture on a child of root. Raycasts are off so it doesn't catch touches meant
// for widgets beneath.
void Picture(engine::GameObject& root, const char* sprite, float size) {
  engine::GameObject& image = UIStyle::Place(root, "Image", {0.5f, 0.5f}, {0, 0}, {size, size}).gameObject();
  image.AddComponent<engine::UIImage>(sprite).SetRaycastTarget(false);
}

}  // namespace

void ControllerTemplates::Register(engine::World& world) {
  UITemplates::Register(world);
  engine::PrefabRegistry& prefabs = world.prefabs();
  // One path stands for all six, since they are registered together. The shared templates come
  // before this test and so are requested on every call.
  if (prefabs.Contains(UIController::kLabelUpPath)) return;
  prefabs.Register(UIController::kLabelUpPath, BuildLabelUp);
  prefabs.Register(UIController::kCoinPath, BuildCoin);
  prefabs.Register(UIController::kCollectPath, BuildCollect);
  prefabs.Register(OfflinePopup::kPath, OfflinePopup::Build);
  prefabs.Register(GetMoneyPopup::kPath, GetMoneyPopup::Build);
  prefabs.Register(ShakeButtonController::kFxPath, BuildBoardFx);
}

void ControllerTemplates::BuildLabelUp(engine::GameObject& root) {
  // The text starts empty, so the amount has to be set on each label made.
  auto& text = root.AddComponent<engine::UIText>("", 64);
  text.SetBold(true);
  text.SetColor(kGold);
  text.SetOutlineColor(kOutline);
  text.SetRaycastTarget(false);
  root.AddComponent<MoneyLabelUp>();
}

void ControllerTemplates::BuildCoin(engine::GameObject& root) { Picture(root, "Money/Coin", 84); }

void ControllerTemplates::BuildCollect(engine::GameObject& root) { Picture(root, "Money/Pile", 90); }

void ControllerTemplates::BuildBoardFx(engine::GameObject& root) { Picture(root, "Fx/Sparkle", 420); }

}  // namespace ui
