// The account client and module: against a running bistro-services, against a server that
// never answers, and with answers that are not what they should be.
#include "client/OVPassLogin.h"

#include <gtest/gtest.h>

#include "client/ClientConfig.h"
#include "client/HttpManager.h"
#include "client/LoginModule.h"
#include "client/OVPassUI.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/core/GameObject.h"
#include "ui/ModMenu.h"
#include "client/PexaCenter.h"
#include "client/settings/QRCodeDialog.h"
#include "engine/platform/Reachability.h"
#include "foundation/prefs/PrefsAES.h"
#include "engine/platform/WebRequests.h"
#include "support/ClientFixture.h"
#include "support/FaultServer.h"
#include "support/ScratchDirectory.h"
#include "support/ServicesProcess.h"
#include "support/WebWait.h"

namespace GameClient {
namespace {

using foundation::JObject;
using foundation::JRef;

// ExpectNoSecretLogged searches the log for exactly this text, so a test that relies on that check
// has to use this password.
constexpr const char* kPassword = "s3cret@Pass";

// OVPassLogin, PexaCenter and Reachability keep static state that outlives a test. The account
// state is therefore reset both before and after each test, and the address and network overrides
// are taken back at the end.
class OVPassLoginTest : public test::ClientFixture {
 protected:
  OVPassLoginTest() {
    OVPassLogin::Reset();
    engine::Reachability::Override(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // UseOrvo turns the account service on. The host's own openid is given as well, so a test can
    // see that it is not taken as the login while the service is in use.
    host.initReply = R"({"Config": {"UseOrvo": true, "OrvoAppID": "bistro"}, "LoginData": {"openid": "host"}})";
  }
  ~OVPassLoginTest() override {
    OVPassLogin::Reset();
    PexaCenter::SetServicesOverride("");
    engine::Reachability::Override(std::nullopt);
  }

  // A started client, with its log of requests on.
  Client& Start() {
    Client& client = StartClient();
    // The secrecy checks need request lines to search, and the configuration exists only once the
    // client has been started.
    client.Config->Log = true;
    EXPECT_TRUE(testsupport::RunFramesUntil(world, [] { return Client::IsInited(); }));
    return client;
  }

  // Runs the frames until cb has been called; its login data.
  template <typename Call>
  JRef<JObject> Await(Call call) {
    // Null data means a refused login. Running out of frames also returns null, but then the
    // expectation below fails too, so the two cases can be told apart.
    bool done = false;
    JRef<JObject> data;
    call([&](JRef<JObject> d) {
      data = d;
      done = true;
    });
    EXPECT_TRUE(testsupport::RunFramesUntil(world, [&] { return done; }));
    return data;
  }

  // Looks through every captured line for the password and for the token of the current login.
  // Call it after the requests of interest, while that token is still set.
  void ExpectNoSecretLogged() {
    for (const std::string& line : log.Lines()) {
      EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
      // An empty string is found at position 0 of every line, so without this check each line
      // would fail when nobody is logged in.
      if (!OVPassLogin::Token().empty()) {
        EXPECT_EQ(line.find(OVPassLogin::Token()), std::string::npos) << line;
      }
    }
  }

  // Holds the server's files. It is a fixture member, so it outlives the ServicesProcess that a
  // test body creates inside it.
  test::ScratchDirectory scratch;
};

// The reply leaves out UseOrvo, which keeps the account service off. An address is still set, so a
// missing address cannot be the reason that no request is seen.
TEST_F(OVPassLoginTest, WithoutAStoredLoginOrTheAccountServiceTheStartMakesNoRequest) {
  host.initReply = R"({"Config": {}, "LoginData": {"openid": "host"}})";
  foundation::PrefsAES::SetString(OVPassLogin::OVPASS_PASSWORD, "old-clear-password");
  PexaCenter::SetServicesOverride("http://127.0.0.1:9");
  StartClient();
  Frames(1);
  EXPECT_TRUE(Client::IsInited());
  EXPECT_EQ(engine::WebRequests::Of(world).InFlight(), 0u);
  EXPECT_EQ(HttpManager::Of(world).pendingCount(), 0u);
  EXPECT_EQ(Client::Ins()->Login->LoginData->Get("openid")->OptString(), "host") << "the host's login stands";
  EXPECT_EQ(foundation::PrefsAES::GetString(OVPassLogin::OVPASS_PASSWORD, ""), "") << "an old kept password is blanked";
}

// Walks one account through its whole life in order: register, bind an identity, log in by the
// kept token after a restart, then log in by password. Each stage uses what the one before it left
// on the server or in the preferences.
TEST_F(OVPassLoginTest, AnAccountIsRegisteredBoundAndLoggedInAgainAutomaticallyAndByPassword) {
  testsupport::ServicesProcess server(scratch.Path() / "services", "{}");
  PexaCenter::SetServicesOverride(server.Url());
  Start();
  EXPECT_FALSE(Client::Ins()->Login->LoginData) << "nothing stored: no automatic login";
  const JRef<JObject> registered = Await([](auto cb) { OVPassLogin::Register("player_1", kPassword, cb); });
  ASSERT_TRUE(registered);
  EXPECT_EQ(registered->Get("type")->OptString(), "orvo");
  EXPECT_EQ(registered->Get("appid")->OptString(), "bistro");
  EXPECT_FALSE(OVPassLogin::isBindCard());
  EXPECT_EQ(OVPassLogin::Username(), "player_1");
  EXPECT_FALSE(OVPassLogin::StoredToken().empty());
  EXPECT_FALSE(foundation::PrefsAES::HasKey(OVPassLogin::OVPASS_PASSWORD)) << "no password is kept";

  // BindCard answers with a bool and not with login data, so Await does not fit and the frames are
  // run by hand.
  bool bound = false, answered = false;
  OVPassLogin::BindCard("张三", "11010519491231002X", [&](bool ok) {
    bound = ok;
    answered = true;
  });
  ASSERT_TRUE(testsupport::RunFramesUntil(world, [&] { return answered; }));
  EXPECT_TRUE(bound);
  ExpectNoSecretLogged();

  // The token is copied before the reset so that it can be compared with the one handed out after
  // the restart.
  const std::string firstToken = OVPassLogin::Token();
  OVPassLogin::Reset();
  Client::Ins()->RestartGame();  // the next start logs in with the kept token
  ASSERT_TRUE(testsupport::RunFramesUntil(world, [] { return Client::IsInited(); }));
  const JRef<JObject> automatic = Client::Ins()->Login->LoginData;
  ASSERT_TRUE(automatic);
  EXPECT_EQ(automatic->Get("openid")->OptString(), registered->Get("openid")->OptString());
  EXPECT_TRUE(OVPassLogin::isBindCard());
  EXPECT_NE(OVPassLogin::Token(), firstToken) << "every login hands out a new token";
  // Switched on again after the restart, so that the password login below writes the request lines
  // checked at the end.
  Client::Ins()->Config->Log = true;

  const JRef<JObject> again = Await([](auto cb) { OVPassLogin::Login("player_1", kPassword, cb); });
  ASSERT_TRUE(again);
  ExpectNoSecretLogged();
  EXPECT_TRUE(log.Contains("[OVPass] Login: appid=bistro"));
  EXPECT_TRUE(log.Contains("username=player_1"));
}

TEST_F(OVPassLoginTest, RepeatedWrongPasswordsLockTheAccountOut) {
  testsupport::ServicesProcess server(scratch.Path() / "services", "{}");
  PexaCenter::SetServicesOverride(server.Url());
  Start();
  ASSERT_TRUE(Await([](auto cb) { OVPassLogin::Register("player_2", kPassword, cb); }));
  // Await also checks that an answer came, so each of the five attempts is a real refusal. The
  // sixth login has the right password and must still fail, which shows that the lock is tied to
  // the account and not to the password given.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Await([](auto cb) { OVPassLogin::Login("player_2", "wrong-pass", cb); }));
  EXPECT_TRUE(log.Contains("password is wrong"));
  EXPECT_FALSE(Await([](auto cb) { OVPassLogin::Login("player_2", kPassword, cb); })) << "locked, even with the password";
  EXPECT_TRUE(log.Contains("Too many failed logins"));
  ExpectNoSecretLogged();
}

TEST_F(OVPassLoginTest, AServerThatNeverAnswersTimesOutAfterTwentySecondsOfFrames) {
  testsupport::FaultServer silent(testsupport::FaultServer::Mode::NeverAnswers);
  PexaCenter::SetServicesOverride(silent.Url(""));
  Start();
  bool done = false;
  // Starts as an object and not as null, so the null seen at the end must have come from the
  // callback.
  JRef<JObject> data = JObject::New();
  OVPassLogin::Login("player_3", kPassword, [&](JRef<JObject> d) {
    data = d;
    done = true;
  });
  // The time-out counts frame time, so the test need not wait for real seconds. The two runs
  // enclose the limit: after 19.5 seconds there is no answer yet, after 20.5 there is.
  driver.RunFor(19.5);
  EXPECT_FALSE(done);
  driver.RunFor(1.0);
  ASSERT_TRUE(done);
  EXPECT_FALSE(data);
  EXPECT_TRUE(log.Contains("[OVPass] RequestCallback: TimeOut"));
}

TEST_F(OVPassLoginTest, AccountTrafficGoesInTheClearOnlyToThisMachine) {
  EXPECT_TRUE(OVPassLogin::IsLoopback("http://127.0.0.1:8765"));
  EXPECT_TRUE(OVPassLogin::IsLoopback("http://localhost/x"));
  EXPECT_TRUE(OVPassLogin::IsLoopback("http://[::1]:80"));
  EXPECT_FALSE(OVPassLogin::IsLoopback("http://127.0.0.1.example.com"));
  EXPECT_FALSE(OVPassLogin::IsLoopback("http://user@127.0.0.1@evil.example"));
  PexaCenter::SetServicesOverride("http://accounts.example.com");
  Start();
  // The plain http address of another machine is refused before anything is sent: the caller gets
  // null and no request is in flight.
  EXPECT_FALSE(Await([](auto cb) { OVPassLogin::Login("player_4", kPassword, cb); }));
  EXPECT_TRUE(log.Contains("must be reached over https"));
  EXPECT_EQ(engine::WebRequests::Of(world).InFlight(), 0u);
}

// Calls RequestCallback directly with an error text and a body, so no server is needed for
// malformed answers.
TEST_F(OVPassLoginTest, AnswersThatAreNoLoginGiveNoLoginData) {
  Start();
  // Only the number 0 as code means success. An array, broken JSON, the string "0", another number
  // and a missing code are all refused.
  const char* refused[] = {"[1]", "not json", R"({"code": "0"})", R"({"code": 3, "msg": "no"})", R"({"msg": "x"})"};
  for (const char* answer : refused) EXPECT_FALSE(OVPassLogin::RequestCallback("", answer)) << answer;
  EXPECT_FALSE(OVPassLogin::RequestCallback("HTTP 500", ""));
  const JRef<JObject> bare = OVPassLogin::RequestCallback("", R"({"code": 0})");
  ASSERT_TRUE(bare) << "a success without data still logs in, with empty IDs";
  // The fallback is "?", so an empty result shows that the token is present as an empty string and
  // not absent.
  EXPECT_EQ(bare->Get("token")->OptString("?"), "");
  EXPECT_TRUE(log.Contains("no \"data\" object"));
  // Fields of the wrong type do not spoil the login: username is a number and id_card a string,
  // yet the openid is still taken over.
  const JRef<JObject> odd =
      OVPassLogin::RequestCallback("", R"({"code": 0, "data": {"username": 5, "open_id": "o", "token": "t", "id_card": "yes"}})");
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->Get("openid")->OptString(), "o");
  EXPECT_FALSE(OVPassLogin::isBindCard()) << "a flag that is no bool is false";
  // Only the values of token and password are masked. The code and the structure stay readable in
  // the log.
  EXPECT_EQ(OVPassLogin::Redacted(R"({"code":0,"data":{"token":"t","password":"p"}})"),
            R"({"code":0,"data":{"token":"***","password":"***"}})");
}

TEST_F(OVPassLoginTest, TheDialogRegistersThenAsksForTheIdentityAndHandsTheLoginToItsCaller) {
  testsupport::ServicesProcess server(scratch.Path() / "services", "{}");
  PexaCenter::SetServicesOverride(server.Url());
  Start();
  int calls = 0;
  // Begins non-null, so that the null handed over when the dialog is closed can be seen.
  JRef<JObject> result = JObject::New();
  const auto login = [&](JRef<JObject> data) {
    ++calls;
    result = data;
  };
  Client::Ins()->Login->Login(false, login);
  OVPassUI* dialog = OVPassUI::Of(world);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->uiType(), OVPassUIType::Login);
  // Closing the dialog still answers the caller, exactly once and with null, so a caller is not
  // left waiting.
  ui::ModMenu::Of(world).Back(true);  // closed before logging in
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(result);

  Client::Ins()->Login->Login(false, login);
  // The first dialog has been closed, so the pointer must be fetched again before use.
  dialog = OVPassUI::Of(world);
  dialog->ShowUI(OVPassUIType::Register);
  dialog->inpRegisterUserName->SetText("player_5");
  dialog->inpRegisterPassword->SetText(kPassword);
  dialog->inpRegisterCheck->SetText(kPassword);
  // With the agreement not ticked, DoRegister stops at its input checks and queues no request. The
  // same input goes through once the box is ticked.
  dialog->DoRegister();
  EXPECT_EQ(HttpManager::Of(world).pendingCount(), 0u) << "the agreement box is not ticked";
  dialog->togRegiserCheck->SetIsOn(true);
  dialog->DoRegister();
  // Registering moves the dialog on to the binding panel. The caller hears of the login only after
  // the binding, which makes calls 2.
  ASSERT_TRUE(testsupport::RunFramesUntil(world, [&] { return dialog->uiType() == OVPassUIType::BindCard; }));
  EXPECT_EQ(calls, 1) << "not bound yet: the dialog stays on the binding panel";
  EXPECT_TRUE(OVPassLogin::UserAgree());
  dialog->inpCardName->SetText("张三");
  dialog->inpCardID->SetText("11010519491231002X");
  dialog->DoBindCard();
  ASSERT_TRUE(testsupport::RunFramesUntil(world, [&] { return calls == 2; }));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->Get("type")->OptString(), "orvo");
  // A frame is run so that the destruction of the dialog takes effect before it is looked up.
  Frames(1);
  EXPECT_EQ(OVPassUI::Of(world), nullptr) << "closed and destroyed";
  ExpectNoSecretLogged();
}

TEST_F(OVPassLoginTest, InTelevisionModeTheResetPageIsShownAsAQRCode) {
  PexaCenter::SetServicesOverride("https://accounts.example.com");
  Client& client = Start();
  client.Config->TVMode = true;
  // No callback is given, as this test looks only at what the dialog shows.
  OVPassUI::Show(world, "bistro", nullptr, OVPassUIType::Login);
  OVPassUI* dialog = OVPassUI::Of(world);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->txtTip->gameObject().activeSelf()) << "the age notice in television mode";
  dialog->DoFindPassword();
  EXPECT_EQ(dialog->uiType(), OVPassUIType::FindPassword);
  // Each dark module is a child object of the image, so a good number of children shows that a
  // code has been drawn.
  EXPECT_GT(dialog->imgQRCode->gameObject().childCount(), 20u) << "the code's dark modules";
  EXPECT_EQ(dialog->txtResetAddress->text(), "https://accounts.example.com/ucenter/user/reset_password.html");
  EXPECT_TRUE(host.CallsOf("do_openWebView").empty()) << "no browser on a television";
}

TEST_F(OVPassLoginTest, TheUserCentreOpensInTheBrowserOrOnATelevisionAsAQRCode) {
  PexaCenter::SetServicesOverride("https://accounts.example.com");
  Client& client = Start();
  OVPassLogin::OpenUserCenter();
  EXPECT_EQ(host.CallsOf("do_openWebView").size(), 1u);
  EXPECT_EQ(ui::ModMenu::Of(world).Top(), nullptr);

  // The same call now takes the other way: the browser count stays at 1 and a QRCodeDialog with
  // the same address lies on top of the menu.
  client.Config->TVMode = true;
  OVPassLogin::OpenUserCenter();
  world.Step(0.02f);
  EXPECT_EQ(host.CallsOf("do_openWebView").size(), 1u) << "no browser on a television";
  engine::GameObject* top = ui::ModMenu::Of(world).Top();
  ASSERT_NE(top, nullptr);
  const QRCodeDialog* dialog = top->GetComponent<QRCodeDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->url(), OVPassLogin::UserCenterAddress());
}

}  // namespace
}  // namespace GameClient
