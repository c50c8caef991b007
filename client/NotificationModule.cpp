/*
 * Schedules and clears local notifications through the native bridge. Daily reminders gather in a
 * list that is handed over whole on request, while one-off ones go straight out, and both end in
 * one call that sends the time as Unix milliseconds. Clearing leaves the list as it is, so the
 * same reminders can be scheduled again.
 */
#include "client/NotificationModule.h"

#include <algorithm>
#include <exception>

#include "client/Client.h"
#include "client/NativeModule.h"
#include "engine/core/Log.h"

namespace GameClient {

void NotificationModule::Init(std::function<void()> cb) {
  Clean();
  if (cb) cb();
}

// Duplicates are judged by pointer, so two separate objects with equal text are both kept. Null is
// dropped here because Register dereferences each entry unchecked.
void NotificationModule::AddRepeat(const std::shared_ptr<NotificationInfo>& info) {
  if (!info || std::find(RepeatDayMessage.begin(), RepeatDayMessage.end(), info) != RepeatDayMessage.end()) return;
  RepeatDayMessage.push_back(info);
}

void NotificationModule::Register() {
  for (const auto& info : RepeatDayMessage) Schedule(info->Title, info->Message, info->Time, true);
}

void NotificationModule::Send(NotificationInfo& info) { Schedule(info.Title, info.Message, info.Time, false); }

// A host that cannot schedule is logged: a reminder is never worth stopping the game for.
void NotificationModule::Schedule(std::string_view title, std::string_view message, NotificationTime& time,
                                  bool isRepeatDay) {
  const std::int64_t when = time.ToTimeMillis();
  try {
    _client.Native->LocalNotification(title, message, when, isRepeatDay);
  } catch (const std::exception& e) {
    engine::Log::Warning("the notification could not be scheduled: ", e.what());
  }
}

void NotificationModule::Clean() {
  try {
    _client.Native->CleanNotification();
  } catch (const std::exception& e) {
    engine::Log::Warning("the notifications could not be cleared: ", e.what());
  }
}

}  // namespace GameClient
