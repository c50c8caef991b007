// The account dialog "UI/OVPass" on the interface stack: log in, register, visitor login,
// find password (the reset page as a QR code in television mode), identity binding and
// the about panel. The checks of each form run in a fixed order and the first that fails
// shows its tip; they are plain functions so they can be tried without the dialog.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/ui/IUINotices.h"
#include "foundation/json/Json.h"

namespace engine {
class GameObject;
class InputField;
class Toggle;
class UIImage;
class UIText;
class World;
}  // namespace engine

namespace GameClient {

enum class OVPassUIType : int { UserAgreement = 0, Login = 1, Register = 2, FindPassword = 3, BindCard = 4, About = 5 };

class OvPassPopup;

class OVPassUI : public engine::Component, public engine::IUINotices {
 public:
  static constexpr const char* kPath = "UI/OVPass";
  using LoginCallback = std::function<void(foundation::JRef<foundation::JObject>)>;

  struct ShowArgs {
    std::string appID;
    LoginCallback onLogin;
    OVPassUIType type = OVPassUIType::Login;
  };

  // SetAppID, then the dialog as an overlay on the game's dialog stack.
  static void Show(const std::string& appID, LoginCallback onLogin, OVPassUIType type);
  static void Show(engine::World& world, const std::string& appID, LoginCallback onLogin, OVPassUIType type);
  static void Build(engine::GameObject& root);
  // The open dialog of the world, or null.
  static OVPassUI* Of(engine::World& world);

  // --- the checks, each giving the tip key (or text) of the first that fails, "" when all pass
  static std::string CheckLogin(bool agreed, const std::string& username, const std::string& password);
  static std::string CheckRegister(bool agreed, const std::string& username, const std::string& password,
                                   const std::string& again);
  static std::string CheckBindCard(const std::string& name, const std::string& id);
  static bool MatchesUserName(const std::string& name);
  static bool MatchesPassword(const std::string& password);
  static bool MatchesCard(const std::string& id);
  static bool MatchesName(std::string_view name);

  // --- what the dialog's buttons do
  void ShowUI(OVPassUIType type);
  void DoQuickLogin();
  void DoLogin();
  void DoRegister();
  void DoFindPassword();
  void DoBindCard();
  void DoFeedBack();
  void DoTerms();
  void DoPrivacy();
  void DoClose();
  void ReqCallback(foundation::JRef<foundation::JObject> data);

  OVPassUIType uiType() const { return _uiType; }
  const foundation::JRef<foundation::JObject>& loginData() const { return _loginData; }

  engine::Ref<engine::GameObject> goLogin, goRegister, goFindPassword, goBindCard, goAbout, goFindPasswordButton,
      goArgeementTip, goCNs, goENs;
  engine::Ref<engine::InputField> inpLoginUserName, inpLoginPassword, inpRegisterUserName, inpRegisterPassword,
      inpRegisterCheck, inpCardName, inpCardID;
  engine::Ref<engine::UIImage> imgQRCode;
  engine::Ref<engine::UIText> txtTip, txtVersion, txtResetAddress;
  engine::Ref<engine::Toggle> togLoginCheck, togRegiserCheck;

  void OnShow(const engine::UIArgs& args) override;
  void OnClose() override;

 private:
  void Fill();
  void DrawQRCode(const std::string& url);
  void Tip(std::string_view keyOrText, bool localized);
  void Close(bool callWithData);

  LoginCallback OnLogin;
  foundation::JRef<foundation::JObject> _loginData;
  OVPassUIType _uiType = OVPassUIType::Login;
  std::string _qrText;  // the text the QR code shows
  std::vector<engine::Subscription> _clicks;
  friend class OVPassUIBuilder;
};

}  // namespace GameClient
