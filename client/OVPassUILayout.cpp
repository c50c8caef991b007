// The look of the account dialog: one panel per form over a dim backdrop, built once
// when the dialog is first made from its template.
#include "client/OVPassUI.h"
#include "client/OvPassPopup.h"
#include "game/art/ArtCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LocalizedUtil.h"
#include "ui/widgets/MenuBackBtn.h"
#include "ui/widgets/UIStyle.h"
#include "ui/widgets/UITweener.h"

namespace GameClient {

using namespace engine;
using foundation::LocalizedUtil;
using ui::UIStyle;

// Builds the panels and wires their buttons, as a friend of OVPassUI so that it can reach the
// private _clicks. A builder lives only for one statement in OVPassUI::Build, so click handlers
// must not capture this; they hold a Ref to the dialog instead.
class OVPassUIBuilder {
 public:
  explicit OVPassUIBuilder(OVPassUI& dialog) : _ui(dialog) {}

  // Each form stretches over the whole panel, so the forms lie on top of one another and ShowUI
  // has to keep them from showing together.
  GameObject& Form(GameObject& panel, const char* name, const char* titleKey) {
    GameObject& form = UIStyle::Stretch(panel, name).gameObject();
    UIStyle::Label(form, "Title", LocalizedUtil::T(titleKey), 60, UIStyle::kInk, {0, 500}, {760, 90}).SetBold(true);
    return form;
  }

  // Fields are 100 high and their callers set them 130 apart, which leaves 30 between them. A
  // secret field takes 16 characters, the most MatchesPassword accepts. Others take 20, more than
  // MatchesUserName allows, so a name can be typed that CheckRegister then refuses.
  InputField& Field(GameObject& form, const char* name, const char* placeholderKey, float y, bool secret) {
    GameObject& o = UIStyle::Place(form, name, {0.5f, 0.5f}, {0, y}, {700, 100}).gameObject();
    UIStyle::Sliced(o, "UI/Panel", {1, 1, 1, 0.95f}, 24);
    auto& field = o.AddComponent<InputField>(40.0f);
    field.SetPlaceholder(LocalizedUtil::T(placeholderKey));
    field.SetCharacterLimit(secret ? 16 : 20);
    if (secret) field.SetContentType(InputField::ContentType::Password);
    return field;
  }

  // action is a member function without arguments, called on the dialog at each click. The
  // subscription goes into _clicks, so it is held as long as the dialog exists.
  Button& Press(GameObject& form, const char* name, const std::string& caption, Vec2 at, Vec2 size, Color tint,
                void (OVPassUI::*action)()) {
    Button& button = UIStyle::Button(form, name, caption, at, size, tint);
    Ref<OVPassUI> self(&_ui);
    _ui._clicks.push_back(button.OnClick().Subscribe([self, action] {
      if (OVPassUI* ui = self.get()) (ui->*action)();
    }));
    return button;
  }

  // Separate from Press because ShowUI needs an argument, which a plain member pointer cannot
  // carry; the target panel is captured by value.
  Button& Switch(GameObject& form, const char* name, const std::string& caption, Vec2 at, OVPassUIType to) {
    Button& button = UIStyle::Button(form, name, caption, at, {330, 100}, UIStyle::kBlue);
    Ref<OVPassUI> self(&_ui);
    _ui._clicks.push_back(button.OnClick().Subscribe([self, to] {
      if (OVPassUI* ui = self.get()) ui->ShowUI(to);
    }));
    return button;
  }

  Toggle& Agreement(GameObject& form, float y) {
    GameObject& row = UIStyle::Place(form, "Agreement", {0.5f, 0.5f}, {0, y}, {760, 90}).gameObject();
    GameObject& box = UIStyle::Place(row, "Check", {0, 0.5f}, {50, 0}, {70, 70}).gameObject();
    UIStyle::Sliced(box, "UI/Panel", {0.85f, 0.78f, 0.68f, 1}, 20);
    // Inset by 6 on each side, the tick is 58 across in its box of 70. It is no raycast target, so
    // it does not take the tap meant for the row's toggle.
    GameObject& tick = UIStyle::Stretch(box, "Tick", {6, 6}, {-6, -6}).gameObject();
    tick.AddComponent<UIImage>("UI/Check").SetRaycastTarget(false);
    // The whole row is the switch, in line with the fields above it: a remote's down arrow
    // reaches it from the password, and a tap on the words agrees as a tap on the box does.
    auto& toggle = row.AddComponent<Toggle>();
    toggle.SetGraphic(&tick);
    toggle.SetTargetGraphic(box.GetComponent<UIImage>());
    auto& text = UIStyle::Label(row, "Text", LocalizedUtil::T("OVPass_Register_UserAgreement"), 28, UIStyle::kInk,
                                {50, 0}, {640, 90});
    text.SetWrap(true);  // two lines before it shrinks: the longer languages' agreement runs wide
    text.SetBestFit(18);
    return toggle;
  }

  // The root gets its RectTransform first, since everything below is laid out within it. All five
  // forms are made here, and OnShow later picks the visible one through Fill and ShowUI. Tip and
  // version hang on the panel and not on a form, so all forms share them.
  void Build(GameObject& root) {
    root.AddComponent<RectTransform>().SetStretch();
    UIStyle::Backdrop(root);
    GameObject& panel = UIStyle::Panel(root, "Panel", {0, 40}, {900, 1240});
    panel.AddComponent<ui::UITweener>(ui::UITweener::Kind::Pop);
    BuildLogin(panel);
    BuildRegister(panel);
    BuildFindPassword(panel);
    BuildBindCard(panel);
    BuildAbout(panel);
    _ui.txtTip = &UIStyle::Label(panel, "Tip", "", 26, UIStyle::kInk, {0, -470}, {800, 60});
    _ui.txtVersion = &UIStyle::Label(panel, "Version", "", 24, {0.55f, 0.45f, 0.35f, 1}, {0, -560}, {800, 80});
    Button& close = UIStyle::Button(panel, "Close", "", {0, 0}, {96, 96}, Color::White());
    // Anchors at 1, 1 tie the button to the panel's top right corner. The offset of -24, -24
    // counts from there, so the button keeps its place if the panel changes size.
    auto& rect = *close.gameObject().GetComponent<RectTransform>();
    rect.SetAnchorMin({1, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetAnchoredPosition({-24, -24});
    close.gameObject().GetComponent<UIImage>()->SetSprite(game::ArtCatalog::Get("UI/Close"));
    close.gameObject().GetComponent<UIImage>()->SetSlice(0, 0);
    // No click is subscribed here: the back control closes the dialog by way of the menu, and
    // OnClose then answers the caller with null.
    close.gameObject().AddComponent<ui::MenuBackBtn>();
  }

  void BuildLogin(GameObject& panel) {
    GameObject& form = Form(panel, "Login", "OVPass_Login_Title");
    _ui.goLogin = &form;
    _ui.inpLoginUserName = &Field(form, "UserName", "OVPass_Login_UserName_UserNameInit", 330, false);
    _ui.inpLoginPassword = &Field(form, "Password", "OVPass_Login_Password_PasswordInit", 200, true);
    _ui.togLoginCheck = &Agreement(form, 90);
    Press(form, "LoginButton", LocalizedUtil::T("OVPass_Login_LoginButton_Text"), {0, -30}, {700, 110}, UIStyle::kOrange,
          &OVPassUI::DoLogin);
    // Paired buttons are 330 wide at -185 and 185, so they span -350 to -20 and 20 to 350: a gap
    // of 40, and together the same 700 as the fields.
    Switch(form, "RegisterButton", LocalizedUtil::T("OVPass_Login_RegisterButton_Text"), {-185, -160},
           OVPassUIType::Register);
    Press(form, "QuickLoginButton", LocalizedUtil::T("OVPass_Login_QuickLoginButton_Text"), {185, -160}, {330, 100},
          UIStyle::kGreen, &OVPassUI::DoQuickLogin);
    _ui.goFindPasswordButton = &Press(form, "FindPasswordButton", LocalizedUtil::T("OVPass_Login_FindPasswordButton"),
                                      {-185, -280}, {330, 90}, UIStyle::kBlue, &OVPassUI::DoFindPassword)
                                    .gameObject();
    // Fill looks this button up by the name "AboutButton" to centre it when the find-password
    // button is hidden; under another name it would stay at the side.
    Switch(form, "AboutButton", LocalizedUtil::T("OVPass_Login_AboutButton"), {185, -280}, OVPassUIType::About);
    // The notice differs by language: a Chinese one and one for every other language.
    _ui.goCNs = &UIStyle::Label(form, "CN", Notice(true), 24, UIStyle::kInk, {0, -380}, {800, 60}).gameObject();
    _ui.goENs = &UIStyle::Label(form, "EN", Notice(false), 24, UIStyle::kInk, {0, -380}, {800, 60}).gameObject();
  }

  static std::string Notice(bool chinese) {
    return chinese ? "登录即表示同意用户协议与隐私政策" : "Logging in means you accept the terms and the privacy policy";
  }

  void BuildRegister(GameObject& panel) {
    GameObject& form = Form(panel, "Register", "OVPass_Register_Title");
    _ui.goRegister = &form;
    _ui.inpRegisterUserName = &Field(form, "UserName", "OVPass_Register_UserName_UserNameInit", 330, false);
    _ui.inpRegisterPassword = &Field(form, "Password", "OVPass_Register_Password_PasswordInit", 200, true);
    _ui.inpRegisterCheck = &Field(form, "Check", "OVPass_Register_Check_PasswordInit", 70, true);
    _ui.togRegiserCheck = &Agreement(form, -40);
    // Agreement names its label "Text", and this lookup depends on that. ShowUI hides only these
    // words for some packages; the row, its box and the toggle stay.
    _ui.goArgeementTip = _ui.togRegiserCheck->gameObject().Find("Text");
    Press(form, "RegisterButton", LocalizedUtil::T("OVPass_Register_Button"), {0, -170}, {700, 110}, UIStyle::kOrange,
          &OVPassUI::DoRegister);
    Switch(form, "Back", LocalizedUtil::T("OVPass_Back"), {0, -300}, OVPassUIType::Login);
  }

  void BuildFindPassword(GameObject& panel) {
    GameObject& form = Form(panel, "FindPassword", "OVPass_Login_FindPasswordButton");
    _ui.goFindPassword = &form;
    GameObject& code = UIStyle::Place(form, "QRCode", {0.5f, 0.5f}, {0, 140}, {440, 440}).gameObject();
    _ui.imgQRCode = &code.AddComponent<UIImage>("UI/Panel");
    UIStyle::Label(form, "Tip", LocalizedUtil::T("OVPass_FindPassword_Tip"), 30, UIStyle::kInk, {0, -120}, {780, 80});
    _ui.txtResetAddress = &UIStyle::Label(form, "Address", "", 26, UIStyle::kInk, {0, -200}, {780, 70});
    Switch(form, "Back", LocalizedUtil::T("OVPass_Back"), {0, -320}, OVPassUIType::Login);
  }

  // This form has no button back to the login: the player either binds or closes the dialog, and
  // closing answers the caller with null.
  void BuildBindCard(GameObject& panel) {
    GameObject& form = Form(panel, "BindCard", "OVPass_BindCard_Title");
    _ui.goBindCard = &form;
    _ui.inpCardName = &Field(form, "CardName", "OVPass_BindCard_Name", 300, false);
    _ui.inpCardID = &Field(form, "CardID", "OVPass_BindCard_ID", 170, false);
    // Replaces the 20 that Field set: 18 is the longest identity number MatchesCard accepts.
    _ui.inpCardID->SetCharacterLimit(18);
    Press(form, "BindButton", LocalizedUtil::T("OVPass_BindCard_Button"), {0, 20}, {700, 110}, UIStyle::kOrange,
          &OVPassUI::DoBindCard);
  }

  void BuildAbout(GameObject& panel) {
    GameObject& form = Form(panel, "About", "OVPass_About_Title");
    _ui.goAbout = &form;
    auto& popup = form.AddComponent<OvPassPopup>();
    popup.dialog = &_ui;
    Press(form, "FeedBack", LocalizedUtil::T("OVPass_About_FeedBackButton_Text"), {0, 300}, {600, 100}, UIStyle::kBlue,
          &OVPassUI::DoFeedBack);
    Press(form, "Terms", LocalizedUtil::T("OVPass_About_TermsButton_Text"), {0, 170}, {600, 100}, UIStyle::kBlue,
          &OVPassUI::DoTerms);
    Press(form, "Privacy", LocalizedUtil::T("OVPass_About_PrivacyButton_Text"), {0, 40}, {600, 100}, UIStyle::kBlue,
          &OVPassUI::DoPrivacy);
    Switch(form, "Back", LocalizedUtil::T("OVPass_Back"), {0, -100}, OVPassUIType::Login);
  }

 private:
  OVPassUI& _ui;
};

void OVPassUI::Build(GameObject& root) {
  // The component comes first because the builder writes into it. Show registers this function as
  // the template for kPath.
  auto& dialog = root.AddComponent<OVPassUI>();
  OVPassUIBuilder(dialog).Build(root);
}

}  // namespace GameClient
