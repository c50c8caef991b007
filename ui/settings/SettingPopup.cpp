/*
 * Build lays out the settings panel as a tree of widgets and hangs behaviour components on them,
 * while SettingPopup itself sits on the root and handles opening, closing and the feedback button.
 * Button listeners hold only the world and look up the menu, window or platform when clicked.
 * Close goes through the menu when the panel is on top, and the close notice then reaches OnClose;
 * otherwise it hides the object directly. Both ways end in OfferInterstitial, which draws against
 * the platform's rate.
 */
#include "ui/settings/SettingPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/display/WindowControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedUtil.h"
#include "ui/ModMenu.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/SoundOnShow.h"
#include "ui/settings/AutoAudioBtn.h"
#include "ui/settings/FacebookButton.h"
#include "ui/settings/GToggle.h"
#include "ui/settings/LocalizationBoard.h"
#include "ui/settings/LocalizedText.h"
#include "ui/settings/MoreGame.h"
#include "ui/settings/SettingsLook.h"
#include "ui/settings/SettingsPlatform.h"
#include "ui/settings/VersionText.h"
#include "ui/settings/Voice.h"
#include "ui/stats/StatisticsPage.h"
#include "ui/widgets/MenuBackBtn.h"
#include "ui/widgets/TweenOnUIShow.h"
#include "ui/widgets/UIFadeIn.h"
#include "ui/widgets/UIStyle.h"
#include "ui/widgets/UITweener.h"

namespace ui {

using namespace engine;

namespace {

constexpr Vec2 kWideButton{640, 132};

// A square tile with an emoji and its sound switch under it.
GToggle& SoundTile(GameObject& panel, const char* name, const char* icon, Vec2 at) {
  // The tile reaches 150 above and below its centre. The icon's box spans y -25 to 125 and the 92
  // high switch spans -131 to -39, so the two never meet.
  GameObject& tile = UIStyle::Place(panel, name, {0.5f, 0.5f}, at, {300, 300}).gameObject();
  UIStyle::Sliced(tile, "UI/Panel", SettingsLook::kTile).SetRaycastTarget(false);
  UIStyle::Label(tile, "Icon", icon, 120, Color::White(), {0, 50}, {200, 150});
  return SettingsLook::Switch(tile, "Switch", {0, -85});
}

Button& WideButton(GameObject& panel, const char* name, Vec2 at, Color tint, std::function<std::string()> caption) {
  Button& button = UIStyle::Button(panel, name, "", at, kWideButton, tint);
  // The button is made with an empty caption and its child "Label" gets a composing function
  // instead, so the text can be built again when the language changes. UIStyle::Button has to
  // provide a child of that name.
  button.gameObject().Find("Label")->AddComponent<LocalizedText>(std::move(caption));
  button.gameObject().AddComponent<AutoAudioBtn>();
  return button;
}

Button& RoundButton(GameObject& panel, const char* name, const char* caption, Vec2 at, Color tint) {
  Button& button = UIStyle::Button(panel, name, caption, at, {140, 140}, tint);
  button.gameObject().AddComponent<AutoAudioBtn>();
  return button;
}

}  // namespace

void SettingPopup::Build(GameObject& root) {
  root.AddComponent<RectTransform>().SetStretch();
  UIStyle::Backdrop(root);
  GameObject& panel = UIStyle::Panel(root, "Panel", {0, 20}, {860, 1240});
  panel.AddComponent<UITweener>(UITweener::Kind::Pop);
  SettingsLook::Ribbon(panel, "Title", "", {0, 600}).gameObject().AddComponent<LocalizedText>(std::string(foundation::LString::setting));
  // With destroy off the panel object outlives its closing, so Open can show the same one again.
  // StatisticsPage leaves the flag at its default and is destroyed.
  SettingsLook::CloseButton(panel).gameObject().AddComponent<MenuBackBtn>().destroy = false;

  // Voice's references are filled after it is added. Until then its Refresh does nothing, because
  // it skips empty switches; its Start needs both to subscribe to their clicks.
  auto& voice = panel.AddComponent<Voice>();
  voice.music = &SoundTile(panel, "Music", "🎵", {-175, 310});
  voice.sfx = &SoundTile(panel, "Sfx", "🔊", {175, 310});

  Button& language = WideButton(panel, "Language", {0, 40}, UIStyle::kBlue, [] {
    return "🌐  " + std::string(LocalizationBoard::NativeName(foundation::Localization::Language()));
  });
  World& world = root.world();
  // Captures the world by reference and no widget, so the listener relies only on the world
  // outliving the panel.
  language.OnClick().AddListener([&world] { LocalizationBoard::Show(world); });

  Button& feedback = WideButton(panel, "Feedback", {0, -125}, UIStyle::kGreen, [] {
    return "💬  " + foundation::LocalizedUtil::T(foundation::LString::OVPass_About_FeedBackButton_Text);
  });
  feedback.OnClick().AddListener([&world] { SettingsPlatform::Of(world).OpenFeedback(); });

  // The round buttons stand 160 apart and are 140 wide, which leaves 20 between neighbours. A
  // fifth one would need the whole row spaced anew.
  RoundButton(panel, "MoreGame", "🎮", {-240, -310}, UIStyle::kOrange).gameObject().AddComponent<MoreGame>();
  RoundButton(panel, "Statistics", "📊", {-80, -310}, UIStyle::kBlue).OnClick().AddListener([&world] {
    StatisticsPage::Show(world);
  });
  // Full screen or a window, as F11 toggles it: only where a desktop window shows the game.
  Button& fullscreen = RoundButton(panel, "FullScreen", "🖥", {80, -310}, UIStyle::kGreen);
  // The mode is read at the click, not remembered, so the request is still the opposite one after
  // F11 has changed it.
  fullscreen.OnClick().AddListener([&world] {
    WindowControl& window = WindowControl::Of(world);
    window.RequestFullscreen(!window.fullscreen());
  });
  // Read once while building, unlike the feedback button's visibility, which FollowConfig keeps up
  // to date.
  fullscreen.gameObject().SetActive(WindowControl::Of(world).available());
  RoundButton(panel, "Facebook", "f", {240, -310}, {0.26f, 0.4f, 0.7f, 1}).gameObject().AddComponent<FacebookButton>();

  auto& version = UIStyle::Label(panel, "Version", "", 30, SettingsLook::kMuted, {0, -475}, {600, 44});
  version.gameObject().AddComponent<VersionText>();

  root.AddComponent<UIFadeIn>().onlyOnResume = true;
  root.AddComponent<TweenOnUIShow>();
  root.AddComponent<SoundOnShow>(std::string(GameSounds::kPopupOpen));
  // Start applies the configuration to this button through FollowConfig, so the reference is set
  // as soon as the component exists.
  root.AddComponent<SettingPopup>().feedBackBtn = &feedback.gameObject();
}

void SettingPopup::Show(World& world) { ModMenu::Of(world).Overlay({kPath}); }

void SettingPopup::Start() {
  // The subscription reports later changes only, so FollowConfig is also called once by hand for
  // the present state. Holding it in _config keeps the callback, which uses this, tied to the
  // panel.
  _config = SettingsPlatform::Of(world()).OnConfigChange([this] { FollowConfig(); });
  FollowConfig();
}

void SettingPopup::FollowConfig() {
  if (GameObject* button = feedBackBtn.get()) button->SetActive(SettingsPlatform::Of(world()).SupportFeedback());
}

// Does nothing when the menu already shows the panel. A panel the menu knows under kPath is
// overlaid through the menu, so that Back and the close notice work for it.
void SettingPopup::Open() {
  UIModule& menu = ModMenu::Of(world());
  if (menu.IsShown(gameObject())) return;
  if (menu.Find(kPath) == &gameObject())
    menu.Overlay({kPath});
  else
    gameObject().SetActive(true);  // a panel kept outside the stack
}

void SettingPopup::Close() {
  UIModule& menu = ModMenu::Of(world());
  if (menu.Top() == &gameObject()) {
    menu.Back(false);
  } else {
    // The menu is not involved in this branch, so the interstitial is offered here by hand. In the
    // branch above the offer comes from OnClose, and making it there too would draw twice for one
    // closing.
    gameObject().SetActive(false);
    OfferInterstitial();
  }
}

void SettingPopup::OnClose() {
  AudioManager::PlayEffect(GameSounds::kPopupClose);
  OfferInterstitial();
}

bool SettingPopup::Draw(float rate) { return engine::Random::Range(0.0f, 1.0f) < rate; }

void SettingPopup::OfferInterstitial() {
  SettingsPlatform& platform = SettingsPlatform::Of(world());
  if (!Draw(platform.SettingAdRate())) return;
  // Looks the audio manager up on each call and captures nothing, so the callbacks stay usable
  // after the panel is gone and do nothing when there is no audio.
  const auto mute = [](bool muted) {
    if (AudioManager* audio = AudioManager::Ins()) audio->MusicPlayer().Source().SetMute(muted);
  };
  platform.ShowInter([mute] { mute(true); }, [mute] { mute(false); });
}

}  // namespace ui
