/*
 * Puts a desktop host behind the engine's Java calls and ties it to the running world. The
 * constructor gathers hooks, folders and settings, builds the host from them, registers it in an
 * in-process runtime and installs that runtime; the destructor hands back what the install
 * returned. A restart asked for by the host passes through RestartWith, which parks a callback
 * until BeforeMenu runs it. The ads draw their subjects from the game's own restaurants and texts.
 */
#include "app/PlatformHost.h"

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "client/Client.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/java/Java.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/LocalizedDict.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/art/ArtCatalog.h"
#include "game/scene/RestaurantLayout.h"
#include "ui/settings/LanguageSwitch.h"

namespace app {
namespace {

// The text of key in the current language, when the loaded tables hold it; otherwise the
// word keeps what the host says by itself (an ad shown before the tables are loaded).
void Say(std::string& word, std::string_view key) {
  if (foundation::LocalizedDict::Ins().Dict().contains(key)) word = foundation::LocalizedUtil::T(key);
}

// The stand-in ads advertise the game's own restaurants (the name, the room, the emblem and
// three dishes) in the words of the current language.
std::vector<host::AdSubject> RestaurantAds() {
  host::AdSubject::Words words;
  Say(words.banner, foundation::LString::ad_banner);
  Say(words.videoSlogan, foundation::LString::ad_video_slogan);
  Say(words.interSlogan, foundation::LString::ad_inter_slogan);
  Say(words.rewardIn, foundation::LString::ad_reward_in);
  Say(words.closeIn, foundation::LString::ad_close_in);
  Say(words.closable, foundation::LString::ad_mark);
  std::vector<host::AdSubject> subjects;
  for (std::string_view cuisine : game::RestaurantLayout::kRestaurantIDs) {
    std::string name(cuisine);
    // toupper is undefined for negative char values, hence the unsigned char cast. An ID "thai"
    // would give "The Thai Bistro", which stays the title unless the tables hold "res_thai".
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    host::AdSubject subject{"The " + name + " Bistro", game::ArtCatalog::Room(cuisine), game::ArtCatalog::Emblem(cuisine), {}, words};
    Say(subject.title, "res_" + std::string(cuisine));
    for (int dish = 0; dish < 3; ++dish) subject.extras.push_back(game::ArtCatalog::Dish(cuisine, dish, dish));
    subjects.push_back(std::move(subject));
  }
  return subjects;
}

}  // namespace

PlatformHost::PlatformHost(engine::World& world, const CommandLine& options)
    : _world(world), _runtime(std::make_shared<engine::InProcessJava>()) {
  host::HostHooks hooks;
  hooks.quit = [this] { _world.Quit(); };
  hooks.restartWith = [this](std::function<void()> install) { RestartWith(std::move(install)); };
  hooks.inBackground = [this] { return _world.applicationPaused(); };
  host::HostFolders folders;
  folders.data = engine::DataDirectory::Path();
  folders.archive = options.archiveDir();
  folders.pictures = host::PhotoSaver::DefaultFolder();
  folders.store = engine::PreferenceStore::Shared().File().MainPath();
  host::HostSettings settings = host::HostSettings::Load();
  // Has to happen before the settings are moved into the host below.
  if (options.fastAds()) settings.Ads.MakeFast();
  _host = std::make_unique<host::DesktopHost>(std::move(settings), std::move(hooks), std::move(folders));
  _host->ads().Attach(&world);
  _host->ads().SetSubjects(host::AdNetwork::Subjects(RestaurantAds));
  _texts = ui::LanguageSwitch::OnTextsChanged().Subscribe([this] { _host->ads().Relabel(); });
  _host->RegisterIn(*_runtime, engine::Application::Identifier());
  // The host is registered first, so the runtime already holds it when the engine starts using it.
  _previous = engine::Java::Install(_runtime);
  _notifications = _world.AddPhaseHandler(engine::FramePhase::Late, [this] { _host->PollNotifications(); });
}

PlatformHost::~PlatformHost() { engine::Java::Install(std::move(_previous)); }

// Only stores install, to be run when the menu is next built. A living client restarts itself;
// without one the boot scene is loaded directly. A second request before then replaces the first
// callback.
void PlatformHost::RestartWith(std::function<void()> install) {
  _beforeMenu = std::move(install);
  if (GameClient::Client* client = GameClient::Client::Ins())
    client->RestartGame();
  else
    _world.LoadScene(GameClient::Client::kBootScene);
}

void PlatformHost::BeforeMenu() {
  // The member is emptied before the call, so install runs once per request and later menu builds
  // without a new request do nothing.
  if (auto install = std::exchange(_beforeMenu, nullptr)) install();
}

}  // namespace app
