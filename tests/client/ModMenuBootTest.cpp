/*
 * Runs the boot sequence of the menu scene and the update check that follows later pauses. Loading
 * the scene creates a ModMenuBoot, which sets the language, loads the text tables, starts the
 * client and prepares the updater; the banner and the daily reminder wait until the client is
 * ready. The time of the last passed check, the clock and the updater outlive a single test, so
 * the fixture resets them on both sides.
 */
#include "client/ModMenuBoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "client/Client.h"
#include "client/NotificationModule.h"
#include "client/UpdateManager.h"
#include "engine/core/GameObject.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedDict.h"
#include "foundation/prefs/PrefsAES.h"
#include "support/ClientFixture.h"

namespace GameClient {
namespace {

using foundation::LanguageEnum;
using foundation::Localization;

// Sets LC_ALL for one test and puts it back.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* locale) {
    // The old value is copied into a string because setenv may invalidate the pointer that getenv
    // returned.
    if (const char* old = std::getenv("LC_ALL")) _old = old;
    ::setenv("LC_ALL", locale, 1);
  }
  ~ScopedLocale() {
    // A variable that was unset before must be removed again, as an empty LC_ALL is not the same
    // as none.
    if (_old)
      ::setenv("LC_ALL", _old->c_str(), 1);
    else
      ::unsetenv("LC_ALL");
  }

 private:
  std::optional<std::string> _old;
};

class ModMenuBootTest : public test::ClientFixture {
 protected:
  ModMenuBootTest() {
    // The scene builds the boot object instead of a client, so loading it runs the whole sequence,
    // also when a restart loads it again.
    world.RegisterScene(Client::kBootScene, [this](engine::World& w) {
      ++menuLoads;
      w.CreateObject("GameController");
      ModMenuBoot::Create(w);
    });
    ModMenuBoot::passUpdateTime = 0;
    // The clock reads the fixture's field on each call, so a test moves time by changing now. It
    // captures this fixture, so the destructor has to take it out again.
    ModMenuBoot::SetClock([this] { return now; });
    Localization::ClearLanguageOption();
  }
  ~ModMenuBootTest() override {
    ModMenuBoot::passUpdateTime = 0;
    ModMenuBoot::SetClock({});
    // A test's checker refers to that test's local variables, which are gone by now, so it must
    // not stay installed.
    UpdateManager::Ins().SetChecker({});
    UpdateManager::Ins().Init(0, false);
    foundation::LocalizedDict::Ins().UnLoad();
    Localization::SetLanguage(LanguageEnum::unkonwn);
  }

  // The position of the first log line holding the text, or the line count.
  std::size_t LineOf(std::string_view text) const {
    const auto& lines = log.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(text) != std::string::npos) return i;
    // The line count lies after every real position, so a missing text compares as later than a
    // found one.
    return lines.size();
  }

  std::int64_t now = 1'800'000'000;
};

TEST_F(ModMenuBootTest, TheBootRunsInOrderAndTheBannerAndReminderComeOnlyOnceTheClientIsReady) {
  world.LoadScene(Client::kBootScene);
  const std::size_t order[] = {LineOf("[Boot] 1. language"), LineOf("[Boot] 2. text tables"),
                               LineOf("[Boot] 3. platform client"), LineOf("[Boot] 4. patch updater prepared, switched off"),
                               LineOf("客户端开始初始化")};
  // Checks each neighbouring pair, which together proves the order of the whole chain.
  for (std::size_t i = 1; i < std::size(order); ++i) EXPECT_LT(order[i - 1], order[i]) << i;
  EXPECT_TRUE(host.CallsOf("do_showBannerAds").empty()) << "the host has not answered yet";
  Frames(1);
  ASSERT_TRUE(Client::IsInited());
  EXPECT_LT(LineOf("客户端初始化结束"), LineOf("[Boot] 5. client ready"));
  ASSERT_EQ(host.CallsOf("do_showBannerAds").size(), 1u);
  EXPECT_EQ(host.CallsOf("do_showBannerAds")[0][0].AsString(), "");
  const auto& reminders = Client::Ins()->Notification->RepeatDayMessage;
  ASSERT_EQ(reminders.size(), 1u);
  EXPECT_EQ(reminders[0]->Time.Hour, 20);
  EXPECT_EQ(reminders[0]->Title, reminders[0]->Message);
  EXPECT_NE(reminders[0]->Title, "notification") << "the localized text";
  EXPECT_FALSE(UpdateManager::Ins().enabled());
}

TEST_F(ModMenuBootTest, AStalledClientShowsNoBannerAndSchedulesNoReminder) {
  host.initReply.clear();
  world.LoadScene(Client::kBootScene);
  Frames(3);
  EXPECT_FALSE(Client::IsInited());
  EXPECT_TRUE(host.CallsOf("do_showBannerAds").empty());
  EXPECT_TRUE(Client::Ins()->Notification->RepeatDayMessage.empty());
}

TEST_F(ModMenuBootTest, TheLanguageIsTheStoredOneAnyLetterCaseElseASupportedSystemOneElseEnglish) {
  struct Case {
    const char* stored;
    const char* locale;
    LanguageEnum expected;
  };
  // "EN" matches whatever its case, and "fr" beats the English system. German is not supported and
  // gives English, while "klingon" is no language and gives way to the Korean system. With "5000"
  // the result jp must come from the stored number, because the locale "C" names no language.
  const Case cases[] = {{"EN", "zh_CN.UTF-8", LanguageEnum::en}, {"fr", "en_US.UTF-8", LanguageEnum::fr},
                        {"", "de_DE.UTF-8", LanguageEnum::en},   {"", "ja_JP.UTF-8", LanguageEnum::jp},
                        {"klingon", "ko_KR.UTF-8", LanguageEnum::kr}, {"5000", "C", LanguageEnum::jp}};
  for (const Case& c : cases) {
    ScopedLocale locale(c.locale);
    foundation::PrefsAES::SetString(ModMenuBoot::kLanguageKey, c.stored);
    EXPECT_EQ(ModMenuBoot::ChooseLanguage(), c.expected) << c.stored << " / " << c.locale;
  }
  // The preferences still hold "5000" from the last row, so zh shows that the option comes before
  // the stored language.
  ASSERT_TRUE(Localization::SetLanguageOption("zh"));
  EXPECT_EQ(ModMenuBoot::ChooseLanguage(), LanguageEnum::zh) << "--lang wins";
  Localization::ClearLanguageOption();
}

TEST_F(ModMenuBootTest, SwitchedOnTheUpdaterIsAskedAtMostOncePerThreeHoursAndAPatchRestarts) {
  world.LoadScene(Client::kBootScene);
  Frames(1);
  ASSERT_TRUE(Client::IsInited());
  world.SetApplicationPaused(true);
  // A pause followed by a resume is what prompts the boot object to consider a check.
  world.SetApplicationPaused(false);
  EXPECT_EQ(UpdateManager::Ins().checks(), 0) << "switched off, and no check has passed";
  UpdateManager::Ins().Init(1, true);
  bool patch = false;
  // The checker plays the update service: it reports a patch only when asked to, and reports a
  // pass in both cases. The pass is what records the time, and after a patch it also leads to the
  // restart.
  UpdateManager::Ins().SetChecker([&](const std::string&, const foundation::JRef<foundation::JObject>& custom,
                                      IUpdateListener& listener) {
    EXPECT_TRUE(custom->ContainsKey("udid"));
    if (patch)
      listener.OnFindPatchUpdate(foundation::JObject::New(), 42);
    listener.OnPassUpdate();
  });
  ModMenuBoot* boot = world.Find(ModMenuBoot::kObjectName)->GetComponent<ModMenuBoot>();
  boot->CheckUpdateIfNeed();
  EXPECT_EQ(UpdateManager::Ins().checks(), 1);
  EXPECT_EQ(ModMenuBoot::passUpdateTime, now);
  // The last check passed 3600 seconds ago, which is less than the interval, so the resume must
  // not ask again.
  now += 3600;
  world.SetApplicationPaused(true);
  world.SetApplicationPaused(false);
  EXPECT_EQ(UpdateManager::Ins().checks(), 1) << "within three hours";
  // Now 3600 plus kCheckInterval seconds have gone by since the last passed check, so the next
  // resume asks once more.
  now += ModMenuBoot::kCheckInterval;
  patch = true;
  world.SetApplicationPaused(true);
  world.SetApplicationPaused(false);
  EXPECT_EQ(UpdateManager::Ins().checks(), 2);
  EXPECT_TRUE(log.Contains("Find patch: {}, 42"));
  // The restart takes effect during the next frame, not inside the checker's call.
  Frames(1);
  EXPECT_EQ(menuLoads, 2) << "the passed check after the patch restarts the game";
}

}  // namespace
}  // namespace GameClient
