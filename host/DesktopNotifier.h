// The desktop host's local notifications: the game hands reminders over while it is in
// the background; each one is shown when due as a desktop notification (libnotify, over
// the session's D-Bus when there is one; otherwise written to the log), and only while
// the game is still in the background. A daily reminder whose time has passed fires next
// at the same time of a later day; a one-time one in the past is shown at once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace host {

class DesktopNotifier {
 public:
  static constexpr std::int64_t kDayMillis = 24LL * 3600 * 1000;
  // Shows one notification; false when it could not be shown. The default is libnotify.
  using Show = std::function<bool(const std::string& title, const std::string& message)>;

  explicit DesktopNotifier(Show show = nullptr);
  ~DesktopNotifier();

  void Schedule(std::string title, std::string message, std::int64_t timeMillis, bool repeatDaily, std::int64_t nowMillis);
  void Clean() { _pending.clear(); }
  // Shows what is due; called on every frame with whether the game is in the background.
  void Poll(std::int64_t nowMillis, bool inBackground);

  std::size_t pendingCount() const { return _pending.size(); }
  // The time the first pending notification fires next (for tests), -1 with none.
  std::int64_t nextFiring() const { return _pending.empty() ? -1 : _pending.front().at; }

  // Whether a session bus address is set, so libnotify can reach a notification daemon.
  static bool HasSessionBus();

 private:
  struct Pending {
    std::string title, message;
    std::int64_t at;
    bool repeatDaily;
  };
  bool ShowNow(const Pending& pending);

  Show _show;
  std::vector<Pending> _pending;
  bool _notifyStarted = false;
};

}  // namespace host
