/*
 * Builds the house-ad dialog and runs it from opening to reward or close. Show overlays a dimming
 * blocker and the dialog, passing the reward callback as the menu argument; OnShow then resets the
 * dialog for the ad held by the ads module. Pictures are drawn at once and again when loading
 * ends, and Update reveals the close button after a delay. Both the reward and the close button
 * leave through CloseDialog, and OnClose requests the next ad.
 */
#include "client/ads/OrvoAdDialog.h"

#include <utility>

#include "client/Client.h"
#include "client/ads/AdsModule.h"
#include "client/ads/OrvoAdInfo.h"
#include "game/art/ArtCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/RealTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/OutputFill.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/LocalizedUtil.h"
#include "ui/ModMenu.h"
#include "ui/widgets/BackKeyButton.h"
#include "ui/widgets/CommonTip.h"
#include "ui/widgets/UIStyle.h"
#include "ui/widgets/UITweener.h"

namespace GameClient {

using namespace engine;

void OrvoAdDialog::Register(World& world) {
  PrefabRegistry& prefabs = world.prefabs();
  // The dialog's path is registered last, so finding it means the blocker is registered too.
  if (prefabs.Contains(kPath)) return;
  prefabs.Register(kBlockerPath, &OrvoAdDialog::BuildBlocker);
  prefabs.Register(kPath, &OrvoAdDialog::Build);
}

// Returns without calling onReward when no ad is held or the dialog is already showing.
void OrvoAdDialog::Show(std::function<void(bool)> onReward) {
  Client* client = Client::Ins();
  if (!client || !client->Ads || !client->Ads->OrvoAdInfo()) return;
  World& world = client->world();
  Register(world);
  UIModule& menu = ui::ModMenu::Of(world);
  if (const GameObject* open = menu.Find(kPath); open && menu.IsShown(*open)) return;  // one at a time
  // The blocker comes first so that it lies under the dialog, an order CloseDialog relies on.
  // OnShow must cast the argument to exactly this std::function type, or the callback is lost.
  menu.Overlay({kBlockerPath, kPath}, UIArgs(std::move(onReward)));
}

void OrvoAdDialog::BuildBlocker(GameObject& root) {
  root.AddComponent<RectTransform>().SetStretch();
  root.AddComponent<engine::OutputFill>();  // a television's whole window, the banner's band too
  root.AddComponent<UIImage>().SetColor(ui::UIStyle::kDim);
}

void OrvoAdDialog::Build(GameObject& root) {
  root.AddComponent<RectTransform>().SetStretch();
  GameObject& panel = ui::UIStyle::Panel(root, "Content", {0, 0}, {920, 1340});
  panel.AddComponent<ui::UITweener>(ui::UITweener::Kind::Pop);
  auto& dialog = root.AddComponent<OrvoAdDialog>();

  GameObject& frame = ui::UIStyle::Panel(panel, "Frame", {0, 330}, {840, 492}, ui::UIStyle::kInk);
  // The inset of 6 leaves the frame visible as a border, and touches pass through the picture.
  dialog.img = &ui::UIStyle::Stretch(frame, "img", {6, 6}, {-6, -6}).gameObject().AddComponent<UIImage>();
  dialog.img->SetRaycastTarget(false);

  // The white frame with its inset of 10 keeps a light margin round the code, which QR readers
  // need to find it.
  GameObject& code = ui::UIStyle::Panel(panel, "QRCodeFrame", {-200, -160}, {380, 380}, Color::White());
  dialog.QRCode = &ui::UIStyle::Stretch(code, "QRCode", {10, 10}, {-10, -10}).gameObject().AddComponent<UIImage>();
  dialog.QRCode->SetRaycastTarget(false);

  // The scan hint beside the code: a download arrow for an install, a star for a look.
  const auto hint = [&panel](const char* name, const char* icon) -> GameObject& {
    // Both hints occupy the same place, so OnShow must leave at most one of them active.
    GameObject& o = ui::UIStyle::Place(panel, name, {0.5f, 0.5f}, {210, -160}, {400, 380}).gameObject();
    GameObject& mark = ui::UIStyle::Place(o, "Icon", {0.5f, 0.5f}, {0, 100}, {130, 130}).gameObject();
    mark.AddComponent<UIImage>(icon).SetRaycastTarget(false);
    if (std::string_view(icon) == "UI/Arrow") mark.transform().SetLocalRotation(-90);
    ui::UIStyle::Label(o, "Text", foundation::LocalizedUtil::T(foundation::LString::QRCodeDialog_Pos_Tip), 44, ui::UIStyle::kInk,
                       {0, -70}, {380, 200})
        .SetBestFit(26);
    return o;
  };
  dialog.goInstall = &hint("goInstall", "UI/Arrow");
  dialog.goView = &hint("goView", "UI/Star");

  Button& reward = ui::UIStyle::Button(panel, "BtnReward",
                                       foundation::LocalizedUtil::T(foundation::LString::OrvoAdDialog_Content_BtnReward_Text),
                                       {0, -510}, {460, 140}, ui::UIStyle::kGreen);
  dialog.btnReward = &reward;

  Button& back = ui::UIStyle::Button(panel, "btnBack", "", {0, 0}, {96, 96}, Color::White());
  // Anchored to the panel's top-right corner, then moved 24 units in from each edge.
  auto& backRect = *back.gameObject().GetComponent<RectTransform>();
  backRect.SetAnchorMin({1, 1});
  backRect.SetAnchorMax({1, 1});
  backRect.SetAnchoredPosition({-24, -24});
  back.gameObject().GetComponent<UIImage>()->SetSprite(game::ArtCatalog::Get("UI/Close"));
  back.gameObject().GetComponent<UIImage>()->SetSlice(0, 0);
  back.gameObject().AddComponent<ui::BackKeyButton>();  // Back closes, once the close shows
  dialog.btnBack = &back.gameObject();
  dialog.Listen();
}

// Once the buttons are built: the dialog is added to its (active) root before them.
void OrvoAdDialog::Listen() {
  // The handlers hold a plain this pointer, so these subscriptions must not outlive the dialog.
  if (Button* reward = btnReward.get()) _rewardClick = reward->OnClick().Subscribe([this] { OnRewardClick(); });
  if (GameObject* back = btnBack.get())
    if (Button* button = back->GetComponent<Button>()) _backClick = button->OnClick().Subscribe([this] { OnBackClick(); });
}

// Every piece of per-ad state is set again here, so a dialog shown a second time keeps nothing
// from the first. The callback is cleared first, as the arguments may hold none.
void OrvoAdDialog::OnShow(const UIArgs& args) {
  onReward = nullptr;
  if (const auto* callback = std::any_cast<std::function<void(bool)>>(&args)) onReward = *callback;
  Client* client = Client::Ins();
  // The dialog keeps its own reference, so picture and reward belong to the same ad even if the
  // module moves on to another. With no ad both hints stay hidden.
  info = client && client->Ads ? client->Ads->OrvoAdInfo() : nullptr;
  const bool install = info && info->ADType == OrvoAdType::Install;
  if (GameObject* o = goInstall.get()) o->SetActive(install);
  if (GameObject* o = goView.get()) o->SetActive(info && info->ADType == OrvoAdType::View);
  if (GameObject* o = btnBack.get()) o->SetActive(false);
  _shownAt = RealTime::time();
  _closeShown = false;
  ShowPictures();
  if (info) {
    // Loading may end after the dialog is gone; the Ref then gives null and the result is dropped.
    Ref<OrvoAdDialog> self(this);
    info->LoadADTextureAysnc([self] {
      if (OrvoAdDialog* dialog = self.get()) dialog->ShowPictures();
    });
  }
}

// Runs before and after loading, so it must cope with missing sprites: the picture then takes the
// frame's ink colour, and the code is hidden while its white frame stays.
void OrvoAdDialog::ShowPictures() {
  if (!info) return;
  if (UIImage* picture = img.get()) {
    const Sprite sprite = info->ADSprite();
    picture->SetSprite(sprite);
    picture->SetColor(sprite ? Color::White() : ui::UIStyle::kInk);
  }
  if (UIImage* code = QRCode.get()) {
    const Sprite sprite = info->QRCodeSprite();
    code->SetSprite(sprite);
    code->gameObject().SetActive(static_cast<bool>(sprite));
  }
}

void OrvoAdDialog::Update() {
  // The flag makes the reveal happen once per showing. Until then the inactive button also keeps
  // its Back key handler from closing the dialog.
  if (_closeShown || RealTime::time() - _shownAt < kCloseAfterSeconds) return;
  _closeShown = true;
  if (GameObject* o = btnBack.get()) o->SetActive(true);
}

void OrvoAdDialog::OnRewardClick() {
  if (!info) return;
  if (info->IsRewarded) {
    ui::CommonTip::Show(OrvoAdInfo::kAlreadyRewarded);
    return;
  }
  Ref<OrvoAdDialog> self(this);
  // Copied out of the dialog because the answer may come after the dialog is destroyed, and the
  // caller must still be told.
  std::function<void(bool)> callback = onReward;
  info->GetReward([self, callback](bool rewarded) {
    // The dialog closes before the callback runs, so anything the callback opens does not cover it
    // and block CloseDialog. A refused reward leaves the dialog open for another try, but the
    // callback still receives false.
    if (OrvoAdDialog* dialog = self.get(); dialog && rewarded) dialog->CloseDialog();
    if (callback) callback(rewarded);
  });
}

void OrvoAdDialog::OnBackClick() { CloseDialog(); }

void OrvoAdDialog::CloseDialog() {
  UIModule& menu = ui::ModMenu::Of(world());
  // Back acts on the top of the menu, so with something else above the dialog it would close the
  // wrong entry.
  if (menu.Top() != &gameObject()) return;
  menu.Back(true);
  // The blocker is removed only if it is now on top. No member is touched after the first Back,
  // since that call may end this dialog.
  if (GameObject* top = menu.Top(); top && menu.Find(kBlockerPath) == top) menu.Back(true);
}

void OrvoAdDialog::OnClose() {
  // Asking here rather than in the click handlers covers both ways of closing. The client is
  // checked because the dialog may close while the program shuts down.
  if (Client* client = Client::Ins(); client && client->Ads) client->Ads->CloseOrvoAd();
}

}  // namespace GameClient
