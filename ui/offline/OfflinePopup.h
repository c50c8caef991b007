// The offline-earnings popup ("UI/OfflinePopup"): what the restaurants earned while the
// player was away, collected as it is, or three times over for a rewarded video (the
// popup stays while no video rewards it). The Back key collects the plain amount, so
// leaving the popup never loses the earnings.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"

namespace engine {
class GameObject;
class UIText;
class World;
}  // namespace engine

namespace ui {

class Offline;

class OfflinePopup : public engine::Component {
 public:
  static constexpr const char* kPath = "UI/OfflinePopup";

  engine::Ref<Offline> offline;
  engine::Ref<engine::UIText> moneyLabel;

  static void Build(engine::GameObject& root);
  // Shows the popup over the top dialog for these earnings; null without its template.
  static OfflinePopup* Show(engine::World& world, Offline& offline);

  // Shows the waiting amount.
  void Open();
  // The collect button: the plain amount, then the popup goes.
  void CloseClick();
  // The triple button: a video, and the popup goes once it rewarded.
  void OnDoubleClick();
  void Close();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription _collect, _triple, _back;
};

}  // namespace ui
