/*
 * Queues reminders and shows them from Poll once they are due and the game is in the background.
 * Schedule only stores; nothing appears until a later Poll. Showing goes to the given Show
 * function or else to libnotify, which is started on first use and shut down by the destructor.
 */
#include "host/DesktopNotifier.h"

#include <libnotify/notify.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace host {

DesktopNotifier::DesktopNotifier(Show show) : _show(std::move(show)) {}

DesktopNotifier::~DesktopNotifier() {
  if (_notifyStarted) notify_uninit();
}

bool DesktopNotifier::HasSessionBus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  return address != nullptr && *address != '\0';
}

void DesktopNotifier::Schedule(std::string title, std::string message, std::int64_t timeMillis, bool repeatDaily,
                               std::int64_t nowMillis) {
  // Whole days are added until the time lies ahead: 2.5 days late adds 2 + 1 days, so it fires
  // half a day from now, and a time of exactly now moves one day on.
  if (repeatDaily && timeMillis <= nowMillis) timeMillis += ((nowMillis - timeMillis) / kDayMillis + 1) * kDayMillis;
  if (!repeatDaily && timeMillis < nowMillis)
    engine::Log::Info("the notification \"", engine::Log::Quote(title), "\" is already due; it is shown at once");
  _pending.push_back({std::move(title), std::move(message), timeMillis, repeatDaily});
}

void DesktopNotifier::Poll(std::int64_t nowMillis, bool inBackground) {
  if (!inBackground) return;
  for (std::size_t i = 0; i < _pending.size();) {
    Pending& pending = _pending[i];
    if (pending.at > nowMillis) {
      ++i;
      continue;
    }
    // The result is not used: a reminder that could not be shown is also moved on or removed.
    // Several missed days bring one notification, not one for each.
    ShowNow(pending);
    if (pending.repeatDaily) {
      pending.at += ((nowMillis - pending.at) / kDayMillis + 1) * kDayMillis;
      ++i;
    } else {
      // The next entry slides into position i, so i stays.
      _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

bool DesktopNotifier::ShowNow(const Pending& pending) {
  if (_show) return _show(pending.title, pending.message);
  if (!HasSessionBus()) {
    engine::Log::Info("notification (no session bus to show it on): ", pending.title, ": ", pending.message);
    return false;
  }
  // A failed start leaves the flag false, so the next notification tries again.
  if (!_notifyStarted) _notifyStarted = notify_init("Bistro");
  if (!_notifyStarted) {
    engine::Log::Warning("libnotify could not start; notification: ", pending.title, ": ", pending.message);
    return false;
  }
  NotifyNotification* shown = notify_notification_new(pending.title.c_str(), pending.message.c_str(), nullptr);
  GError* error = nullptr;
  const bool ok = notify_notification_show(shown, &error) != 0;
  if (!ok) {
    engine::Log::Warning("the notification could not be shown (", error != nullptr ? error->message : "no reason",
                         "): ", pending.title, ": ", pending.message);
    if (error != nullptr) g_error_free(error);
  }
  g_object_unref(G_OBJECT(shown));
  return ok;
}

}  // namespace host
