/*
 * Runs the account dialog from a caller's request for a login until that caller's callback is
 * answered. Show puts the dialog on the menu stack or refreshes the one already open, and OnShow
 * stores the callback before Fill and ShowUI prepare the panels. The buttons read their fields,
 * run the static checks and start a request through OVPassLogin. Login, registration and visitor
 * login all end in ReqCallback, which either closes the dialog or asks for identity binding first.
 * OnLogin and _loginData are the state these steps share.
 */
#include "client/OVPassUI.h"

#include <ctime>
#include <regex>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/LoginModule.h"
#include "client/NativeModule.h"
#include "client/OVPassLogin.h"
#include "client/OvPassPopup.h"
#include "client/WordTrie.h"
#include "client/ads/QRCode.h"
#include "game/art/ArtCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedUtil.h"
#include "ui/ModMenu.h"
#include "ui/widgets/CommonTip.h"
#include "ui/widgets/MenuBackBtn.h"
#include "ui/widgets/UIStyle.h"
#include "ui/widgets/UITweener.h"
#include "ui/widgets/WaitTip.h"

namespace GameClient {

using namespace engine;
using foundation::JObject;
using foundation::JRef;
using foundation::LocalizedUtil;
using ui::UIStyle;

namespace {

constexpr Color kField{1, 1, 1, 0.95f};

// True when TypeName holds neither word. The search is case-sensitive and matches anywhere, so
// "google_tv" is not plain, while an empty name is.
bool PlainPackage(const ClientConfig& config) {
  return config.TypeName.find("base") == std::string::npos && config.TypeName.find("google") == std::string::npos;
}

const ClientConfig* Config() {
  Client* client = Client::Ins();
  return client != nullptr ? client->Config.get() : nullptr;
}

}  // namespace

// --- the checks

bool OVPassUI::MatchesUserName(const std::string& name) {
  static const std::regex kPattern("^[a-zA-Z0-9_]{6,16}$");
  return std::regex_match(name, kPattern);
}

bool OVPassUI::MatchesPassword(const std::string& password) {
  static const std::regex kPattern("^[A-Za-z0-9+=-_.,<>?]{6,16}$");
  return std::regex_match(password, kPattern);
}

// The old 15-digit form ends in a three-digit sequence number (area, YYMMDD, sequence).
bool OVPassUI::MatchesCard(const std::string& id) {
  // Two alternatives, 18 or 15 characters long: 6 + 4 + 2 + 2 + 3 + 1 and 6 + 2 + 2 + 2 + 3. The
  // area may not start with 0. In the day, [0-2][1-9] cannot match a second digit of 0, so 10, 20
  // and 30 are listed on their own and 00 stays out.
  static const std::regex kPattern(
      R"(^[1-9]\d{5}(18|19|([23]\d))\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\d{3}[0-9Xx]$|^[1-9]\d{5}\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\d{3}$)");
  return std::regex_match(id, kPattern);
}

// 2 to 20 characters, each a CJK ideograph (U+4E00 to U+9FA5, U+F900 to U+FA2D), the
// middle dot or the letter s; counted in characters, not bytes.
bool OVPassUI::MatchesName(std::string_view name) {
  const std::vector<char32_t> points = WordTrie::Decode(name);
  if (points.size() < 2 || points.size() > 20) return false;
  for (char32_t c : points)
    if (!((c >= 0x4E00 && c <= 0x9FA5) || (c >= 0xF900 && c <= 0xFA2D) || c == 0xB7 || c == 's')) return false;
  return true;
}

// Only emptiness is tested here, not the patterns, so the shape of a name or password never blocks
// a login. The result is a localization key, for Tip with localized set.
std::string OVPassUI::CheckLogin(bool agreed, const std::string& username, const std::string& password) {
  if (!agreed) return "UI_OVPASSUI_DOCHECK";
  if (username.empty()) return "UI_OVPASSUI_DOLOGIN";
  if (password.empty()) return "UI_OVPASSUI_DOLOGIN_1";
  return "";
}

// The shared checks come first, then the repeat field, then the shapes, and the comparison last.
// With agreement given, name "abc", password "x" and an empty repeat, the answer is
// UI_OVPASSUI_DOREGISTER, although name and password would fail as well.
std::string OVPassUI::CheckRegister(bool agreed, const std::string& username, const std::string& password,
                                    const std::string& again) {
  if (std::string failed = CheckLogin(agreed, username, password); !failed.empty()) return failed;
  if (again.empty()) return "UI_OVPASSUI_DOREGISTER";
  if (!MatchesUserName(username)) return "UI_OVPASSUI_DOREGISTER_1";
  if (!MatchesPassword(password)) return "UI_OVPASSUI_DOREGISTER_2";
  if (password != again) return "UI_OVPASSUI_DOREGISTER_3";
  return "";
}

// Unlike the two checks above, this returns finished text and not keys, so its result must reach
// Tip with localized false.
std::string OVPassUI::CheckBindCard(const std::string& name, const std::string& id) {
  if (name.empty()) return "请输入姓名";
  if (!MatchesName(name)) return "您输入的姓名不正确";
  if (id.empty()) return "请输入身份证号";
  if (!MatchesCard(id)) return "您输入的身份证号不正确";
  return "";
}

// --- showing

void OVPassUI::Show(const std::string& appID, LoginCallback onLogin, OVPassUIType type) {
  World* world = World::Current();
  if (world == nullptr) {
    engine::Log::Warning("[OVPass] the account dialog needs a running game");
    // Without a world no dialog will ever call back, so the caller is answered here instead of
    // waiting for ever.
    if (onLogin) onLogin(nullptr);
    return;
  }
  Show(*world, appID, std::move(onLogin), type);
}

void OVPassUI::Show(World& world, const std::string& appID, LoginCallback onLogin, OVPassUIType type) {
  OVPassLogin::SetAppID(appID);
  world.prefabs().Register(kPath, &OVPassUI::Build);
  UIModule& menu = ui::ModMenu::Of(world);
  // A dialog already on screen takes the new arguments through OnShow, so no second one is stacked
  // on top. onLogin is moved in both places, but only one of them runs.
  if (OVPassUI* open = Of(world); open != nullptr && menu.IsShown(open->gameObject())) {
    open->OnShow(UIArgs(ShowArgs{appID, std::move(onLogin), type}));
    return;
  }
  menu.Overlay({kPath}, UIArgs(ShowArgs{appID, std::move(onLogin), type}));
}

OVPassUI* OVPassUI::Of(World& world) {
  GameObject* dialog = ui::ModMenu::Of(world).Find(kPath);
  return dialog != nullptr ? dialog->GetComponent<OVPassUI>() : nullptr;
}

void OVPassUI::OnShow(const UIArgs& args) {
  // any_cast on a pointer gives null instead of throwing when the arguments hold another type; the
  // dialog then opens on the login panel with nobody to answer.
  const auto* shown = std::any_cast<ShowArgs>(&args);
  if (OnLogin && shown != nullptr) OnLogin(nullptr);  // a caller that is replaced hears "no login"
  OnLogin = shown != nullptr ? shown->onLogin : nullptr;
  // Cleared so that Close(true) cannot hand a new caller the data of an earlier login.
  _loginData = nullptr;
  _uiType = shown != nullptr ? shown->type : OVPassUIType::Login;
  Fill();
}

void OVPassUI::Fill() {
  const ClientConfig* config = Config();
  for (GameObject* panel : {goLogin.get(), goRegister.get(), goFindPassword.get(), goAbout.get()})
    if (panel != nullptr) panel->SetActive(false);
  const bool findPassword = config != nullptr && config->SupportQRCode && PlainPackage(*config);
  if (GameObject* button = goFindPasswordButton.get()) button->SetActive(findPassword);
  // Alone on its row, the about button sits in the middle.
  if (GameObject* about = goLogin ? goLogin->Find("AboutButton") : nullptr)
    if (auto* rect = about->GetComponent<RectTransform>()) rect->SetAnchoredPosition({findPassword ? 185.0f : 0.0f, -280});
  const bool tv = config != nullptr && config->TVMode;
  if (UIText* tip = txtTip.get()) {
    tip->gameObject().SetActive(tv);
    tip->SetText(OVPassLogin::LoginTip);
  }
  const bool chinese = foundation::Localization::Language() == foundation::LanguageEnum::zh;
  if (GameObject* cn = goCNs.get()) cn->SetActive(chinese);
  if (GameObject* en = goENs.get()) en->SetActive(!chinese);
  if (InputField* name = inpLoginUserName.get()) name->SetText(OVPassLogin::Username());
  if (InputField* password = inpLoginPassword.get()) password->SetText("");  // no password is kept
  if (UIText* version = txtVersion.get()) {
    const std::time_t now = std::time(nullptr);
    // localtime_r fills this struct instead of the C library's shared one. tm_year counts from
    // 1900, so 100 becomes 2000 in the legal line.
    std::tm local{};
    localtime_r(&now, &local);
    version->SetText("v" + (config != nullptr ? config->Version : std::string()) + "\n" +
                     LocalizedUtil::T("OVPass_Legal", local.tm_year + 1900));
  }
  ShowUI(_uiType);
}

// At most one panel is active afterwards, the one whose kind equals type. UserAgreement has no row
// in the table, so that value hides all five.
void OVPassUI::ShowUI(OVPassUIType type) {
  _uiType = type;
  // Both boxes are set from the one stored answer at every panel change, so a tick that was not
  // stored does not carry over from login to registration.
  const bool agree = OVPassLogin::UserAgree();
  if (Toggle* box = togLoginCheck.get()) box->SetIsOn(agree, false);
  if (Toggle* box = togRegiserCheck.get()) box->SetIsOn(agree, false);
  const std::pair<GameObject*, OVPassUIType> panels[] = {{goLogin.get(), OVPassUIType::Login},
                                                         {goRegister.get(), OVPassUIType::Register},
                                                         {goFindPassword.get(), OVPassUIType::FindPassword},
                                                         {goBindCard.get(), OVPassUIType::BindCard},
                                                         {goAbout.get(), OVPassUIType::About}};
  for (const auto& [panel, kind] : panels)
    if (panel != nullptr) panel->SetActive(kind == type);
  const ClientConfig* config = Config();
  if (type == OVPassUIType::Register)
    if (GameObject* tip = goArgeementTip.get()) tip->SetActive(config == nullptr || PlainPackage(*config));
  if (type == OVPassUIType::FindPassword) {
    const std::string reset = OVPassLogin::FindPassword();
    if (UIText* address = txtResetAddress.get()) address->SetText(reset);
    DrawQRCode(reset);
  }
}

// Black modules on white, each row's runs of dark modules drawn as one bar.
void OVPassUI::DrawQRCode(const std::string& url) {
  UIImage* image = imgQRCode.get();
  // Each bar is an object of its own, so the same text is not drawn again when the panel is
  // reopened.
  if (image == nullptr || url == _qrText) return;
  _qrText = url;
  GameObject& frame = image->gameObject();
  for (std::size_t i = 0; i < frame.childCount(); ++i) world().Destroy(*frame.GetChild(i));
  image->SetSprite(game::ArtCatalog::Get("Shape/White"));
  image->SetColor(Color::White());
  const auto modules = QRCode::Modules(url);
  if (!modules) return;
  const auto* rect = frame.GetComponent<RectTransform>();
  const float side = rect != nullptr ? rect->sizeDelta().x : 440.0f;
  const float cell = side / static_cast<float>(modules->size());
  for (std::size_t y = 0; y < modules->size(); ++y) {
    const std::vector<bool>& row = (*modules)[y];
    for (std::size_t x = 0; x < row.size();) {
      if (!row[x]) {
        ++x;
        continue;
      }
      const std::size_t from = x;
      while (x < row.size() && row[x]) ++x;
      // With side 440 and 25 modules a cell is 17.6. Dark modules 2 to 4 give from 2 and x 5, so
      // the bar is 52.8 wide and centred at 35.2 + 26.4 = 61.6; in row 0 its centre lies 8.8 below
      // the top edge.
      const float width = cell * static_cast<float>(x - from);
      GameObject& bar = UIStyle::Place(frame, "M", {0, 1}, {cell * static_cast<float>(from) + width / 2, -cell * (static_cast<float>(y) + 0.5f)},
                                       {width, cell})
                            .gameObject();
      bar.AddComponent<UIImage>("Shape/White").SetColor(Color::Black());
      bar.GetComponent<UIImage>()->SetRaycastTarget(false);
    }
  }
}

// --- the buttons

void OVPassUI::Tip(std::string_view keyOrText, bool localized) {
  ui::CommonTip::Show(world(), localized ? LocalizedUtil::T(keyOrText) : std::string(keyOrText));
}

// The answer may arrive when the dialog is gone, so the lambda holds a Ref, whose get() then gives
// null, and not a bare this, which would dangle. DoLogin, DoRegister and DoBindCard do the same.
void OVPassUI::DoQuickLogin() {
  ui::WaitTip::Show(world());
  Ref<OVPassUI> self(this);
  OVPassLogin::QuickLogin([self](JRef<JObject> data) {
    if (OVPassUI* ui = self.get()) ui->ReqCallback(data);
  });
}

void OVPassUI::DoLogin() {
  // A missing field reads as empty and a missing box as not agreed, so the checks refuse the login
  // before any null is dereferenced.
  const std::string name = inpLoginUserName ? inpLoginUserName->text() : "";
  const std::string password = inpLoginPassword ? inpLoginPassword->text() : "";
  const std::string failed = CheckLogin(togLoginCheck && togLoginCheck->isOn(), name, password);
  if (!failed.empty()) {
    Tip(failed, true);
    if (failed != "UI_OVPASSUI_DOCHECK") ShowUI(OVPassUIType::Login);
    return;
  }
  ui::WaitTip::Show(world());
  Ref<OVPassUI> self(this);
  OVPassLogin::Login(name, password, [self](JRef<JObject> data) {
    if (OVPassUI* ui = self.get()) ui->ReqCallback(data);
  });
}

void OVPassUI::DoRegister() {
  const std::string name = inpRegisterUserName ? inpRegisterUserName->text() : "";
  const std::string password = inpRegisterPassword ? inpRegisterPassword->text() : "";
  const std::string again = inpRegisterCheck ? inpRegisterCheck->text() : "";
  const std::string failed = CheckRegister(togRegiserCheck && togRegiserCheck->isOn(), name, password, again);
  if (!failed.empty()) {
    Tip(failed, true);
    return;
  }
  ui::WaitTip::Show(world());
  Ref<OVPassUI> self(this);
  OVPassLogin::Register(name, password, [self](JRef<JObject> data) {
    if (OVPassUI* ui = self.get()) ui->ReqCallback(data);
  });
}

// Television mode shows the panel with the QR code; otherwise the page opens in a native view.
// Without a base address that second path does nothing.
void OVPassUI::DoFindPassword() {
  const ClientConfig* config = Config();
  if (config != nullptr && config->TVMode) {
    ShowUI(OVPassUIType::FindPassword);
    return;
  }
  if (Client* client = Client::Ins(); client != nullptr && !OVPassLogin::BaseAddress().empty())
    client->Native->OpenNativeView(OVPassLogin::FindPassword());
}

void OVPassUI::DoBindCard() {
  const std::string name = inpCardName ? inpCardName->text() : "";
  const std::string id = inpCardID ? inpCardID->text() : "";
  if (const std::string failed = CheckBindCard(name, id); !failed.empty()) {
    Tip(failed, false);
    return;
  }
  ui::WaitTip::Show(world());
  Ref<OVPassUI> self(this);
  // ReqCallback stored the login data before this panel came up; a successful binding only
  // releases it to the waiting caller, through DoClose.
  OVPassLogin::BindCard(name, id, [self](bool bound) {
    OVPassUI* ui = self.get();
    if (!bound || ui == nullptr) return;
    ui->Tip("实名注册成功", false);
    ui->DoClose();
  });
}

void OVPassUI::DoFeedBack() {
  const ClientConfig* config = Config();
  Client* client = Client::Ins();
  if (client == nullptr || config == nullptr || !config->FeedbackURL || config->FeedbackURL->empty()) return;
  client->Native->OpenNativeView(*config->FeedbackURL);
}

void OVPassUI::DoTerms() {
  if (Client* client = Client::Ins(); client != nullptr && !OVPassLogin::BaseAddress().empty())
    client->Native->OpenNativeView(OVPassLogin::UserAgreement());
}

void OVPassUI::DoPrivacy() {
  if (Client* client = Client::Ins(); client != nullptr && !OVPassLogin::BaseAddress().empty())
    client->Native->OpenNativeView(OVPassLogin::PrivacyPolicy());
}

// Common end of the three ways to log in. Null data means failure: the dialog stays on its panel,
// the caller is not answered yet, and the player can try again.
void OVPassUI::ReqCallback(JRef<JObject> data) {
  ui::WaitTip::Hide(world());
  OVPassLogin::SetUserAgree(true);
  if (!data) return;
  _loginData = data;
  if (Client* client = Client::Ins(); client != nullptr && client->Login != nullptr) client->Login->LoginData = data;
  if (OVPassLogin::isBindCard())
    DoClose();
  else
    ShowUI(OVPassUIType::BindCard);
}

void OVPassUI::DoClose() { Close(true); }

// The callback is taken out before it is called and before Back, so an OnClose that follows finds
// it empty and cannot answer a second time with null.
void OVPassUI::Close(bool callWithData) {
  if (LoginCallback cb = std::exchange(OnLogin, nullptr)) cb(callWithData ? _loginData : nullptr);
  ui::ModMenu::Of(world()).Back(true);
}

// Closed by its back control or the Back key: whoever waits hears that nobody logged in.
void OVPassUI::OnClose() {
  if (LoginCallback cb = std::exchange(OnLogin, nullptr)) cb(nullptr);
}

}  // namespace GameClient
