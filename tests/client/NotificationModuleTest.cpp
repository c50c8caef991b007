/*
 * Checks how reminder times become clock times and how reminders reach the host. The fixture holds
 * the notification clock at 21:30 on a fixed local day, so each expected time is a local time of
 * that day or an offset from now. The module tests start a client, run a frame, and then read the
 * recorded do_localNotification calls or the log.
 */
#include "client/NotificationModule.h"

#include <gtest/gtest.h>

#include <ctime>

#include "client/Client.h"
#include "support/ClientFixture.h"

namespace GameClient {
namespace {

// Unix seconds of a local date and time.
std::int64_t Local(int hour, int minute) {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 5;
  t.tm_mday = 10;
  t.tm_hour = hour;
  t.tm_min = minute;
  // A negative value lets mktime decide whether summer time applies, so the result fits any local
  // time zone.
  t.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&t));
}

class NotificationModuleTest : public test::ClientFixture {
 protected:
  // The clock reads now through this, so the destructor has to remove it before the fixture is
  // gone.
  NotificationModuleTest() { NotificationTime::SetClock([this] { return now; }); }
  ~NotificationModuleTest() override { NotificationTime::SetClock({}); }
  std::int64_t now = Local(21, 30);
};

TEST_F(NotificationModuleTest, TimesOfDayReplaceUnsetFieldsAndAddedSecondsWin) {
  NotificationTime evening{20, 0, 0, 0};
  EXPECT_EQ(evening.ToDateTime(), Local(20, 0)) << "today, in the past";
  // The unset hour becomes the clock's 21 but the unset minute becomes 0, giving 21:00 and not
  // 21:30. ToDateTime also writes both back into the object.
  NotificationTime unset;
  EXPECT_EQ(unset.ToDateTime(), Local(21, 0));
  EXPECT_EQ(unset.Hour, 21);
  EXPECT_EQ(unset.Minute, 0);
  // The 3600 added seconds override 05:06:07, so the result is 22:30, in milliseconds.
  NotificationTime later{5, 6, 7, 3600};
  EXPECT_EQ(later.ToTimeMillis(), (now + 3600) * 1000);
}

TEST_F(NotificationModuleTest, RemindersReachTheHostOnlyWhenRegisteredAndEachObjectOnce) {
  Client& client = StartClient();
  Frames(1);
  auto reminder = std::make_shared<NotificationInfo>(NotificationInfo{"Bistro", "Come back", {20, 0, 0, 0}});
  client.Notification->AddRepeat(reminder);
  client.Notification->AddRepeat(reminder);
  ASSERT_EQ(client.Notification->RepeatDayMessage.size(), 1u);
  EXPECT_TRUE(host.CallsOf("do_localNotification").empty());
  client.Notification->Register();
  const auto calls = host.CallsOf("do_localNotification");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0][0].AsString(), "Bistro");
  EXPECT_EQ(calls[0][1].AsString(), "Come back");
  EXPECT_EQ(calls[0][2].AsLong(), Local(20, 0) * 1000);
  EXPECT_TRUE(calls[0][3].AsBoolean());
  NotificationInfo once{"t", "m", {0, 0, 0, 60}};
  client.Notification->Send(once);
  EXPECT_FALSE(host.CallsOf("do_localNotification").at(1)[3].AsBoolean());
}

TEST_F(NotificationModuleTest, AHostThatCannotScheduleIsLogged) {
  host.failures["do_localNotification"] = "no scheduler";
  Client& client = StartClient();
  Frames(1);
  NotificationInfo once{"t", "m", {0, 0, 0, 60}};
  client.Notification->Send(once);
  EXPECT_TRUE(log.Contains("could not be scheduled"));
}

}  // namespace
}  // namespace GameClient
