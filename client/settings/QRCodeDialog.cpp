/*
 * Builds and shows the dialog that draws a link as a QR code. Show makes sure both templates are
 * registered, then overlays the blocker and the dialog with the link as argument. The Build
 * functions assemble the objects, and OnShow later encodes the link into the image that Build has
 * wired up.
 */
#include "client/settings/QRCodeDialog.h"

#include <string>

#include "client/ads/AdImageCache.h"
#include "client/ads/AdPictures.h"
#include "client/ads/QRCode.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/OutputFill.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LString.h"
#include "ui/ModMenu.h"
#include "ui/settings/LocalizedText.h"
#include "ui/settings/SettingsLook.h"
#include "ui/widgets/MenuBackBtn.h"
#include "ui/widgets/UIStyle.h"
#include "ui/widgets/UITweener.h"

namespace GameClient {

using namespace engine;

namespace {

// The blocker goes with the dialog over it: once that has closed, it is on top again.
class AlphaBg : public Component, public IUINotices {
 public:
  // Fires when the blocker is resumed and goes back one more step, so a single close removes both
  // layers.
  void OnResume(bool) override { ui::ModMenu::Of(world()).Back(true); }
};

}  // namespace

void QRCodeDialog::Register(World& world) {
  PrefabRegistry& prefabs = world.prefabs();
  // One test covers both templates, because they are registered together here with the dialog
  // last.
  if (prefabs.Contains(kPath)) return;
  prefabs.Register(kBlockerPath, &QRCodeDialog::BuildBlocker);
  prefabs.Register(kPath, &QRCodeDialog::Build);
}

void QRCodeDialog::Show(World& world, const std::string& url) {
  Register(world);
  // The arguments hold a std::string, the exact type OnShow casts to; passing another type, even a
  // const char*, would leave the dialog without a link.
  ui::ModMenu::Of(world).Overlay({kBlockerPath, kPath}, UIArgs(url));
}

void QRCodeDialog::BuildBlocker(GameObject& root) {
  root.AddComponent<RectTransform>().SetStretch();
  root.AddComponent<engine::OutputFill>();  // a television's whole window, the banner's band too
  root.AddComponent<UIImage>().SetColor(ui::UIStyle::kDim);
  root.AddComponent<AlphaBg>();
}

void QRCodeDialog::Build(GameObject& root) {
  root.AddComponent<RectTransform>().SetStretch();
  GameObject& panel = ui::UIStyle::Panel(root, "Panel", {0, 0}, {760, 900});
  panel.AddComponent<ui::UITweener>(ui::UITweener::Kind::Pop);
  ui::SettingsLook::CloseButton(panel).gameObject().AddComponent<ui::MenuBackBtn>();
  GameObject& frame = ui::UIStyle::Panel(panel, "QRCodeFrame", {0, 70}, {560, 560}, Color::White());
  auto& code = ui::UIStyle::Stretch(frame, "QRCode", {16, 16}, {-16, -16}).gameObject().AddComponent<UIImage>();
  code.SetRaycastTarget(false);
  auto& hint = ui::UIStyle::Label(panel, "Tip", "", 40, ui::UIStyle::kInk, {0, -320}, {680, 110});
  hint.SetWrap(true);
  hint.SetBestFit(24);
  hint.gameObject().AddComponent<ui::LocalizedText>(std::string(foundation::LString::QRCodeDialog_Pos_Tip));
  // OnShow draws nothing unless this reference is set.
  root.AddComponent<QRCodeDialog>().imgQRCode = &code;
}

void QRCodeDialog::OnShow(const UIArgs& args) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, and the link
  // then becomes empty rather than keeping the previous one.
  const auto* url = std::any_cast<std::string>(&args);
  _url = url ? *url : std::string();
  UIImage* image = imgQRCode.get();
  if (!image) return;
  const Image picture = QRCode::Encode(_url);
  if (picture.width() == 0) {
    Log::Warning("the QR code dialog has no link to show");
    // Clears the sprite so that a code from an earlier showing does not stay visible.
    image->SetSprite({});
    return;
  }
  // The key derives from the link, so showing the same link again reuses the same name.
  image->SetSprite(AdPictures::Put("QRCode/" + std::to_string(AdImageCache::StableHash(_url)), picture));
}

}  // namespace GameClient
