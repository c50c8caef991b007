// A link shown as a QR code for a phone to scan (the feedback page on a television, where
// no browser opens): black on white in imgQRCode, with the scan hint under it. It is the
// template "UI/QRCodeDialog", overlaid on ModMenu over the blocker "UI/AlphaBg"; its close
// control (or the Back key) closes both.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IUINotices.h"

namespace engine {
class GameObject;
class UIImage;
class World;
}  // namespace engine

namespace GameClient {

class QRCodeDialog : public engine::Component, public engine::IUINotices {
 public:
  static constexpr const char* kPath = "UI/QRCodeDialog";
  static constexpr const char* kBlockerPath = "UI/AlphaBg";

  engine::Ref<engine::UIImage> imgQRCode;

  static void Show(engine::World& world, const std::string& url);
  static void Register(engine::World& world);
  static void Build(engine::GameObject& root);
  static void BuildBlocker(engine::GameObject& root);

  // The link shown last ("" before any).
  const std::string& url() const { return _url; }

  void OnShow(const engine::UIArgs& args) override;

 private:
  std::string _url;
};

}  // namespace GameClient
