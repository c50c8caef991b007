// The client's local notifications: the daily reminders kept in memory and handed to the
// host only while the game is in the background (Register); every pending notification is
// cleared when the client starts and whenever the game comes back (Clean).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "client/BaseModule.h"
#include "client/NotificationTime.h"

namespace GameClient {

class Client;

class NotificationModule : public BaseModule {
 public:
  explicit NotificationModule(Client& client) : _client(client) {}

  void Init(std::function<void()> cb) override;
  void Ready() override {}
  void Destroy() override {}

  // Adds the reminder unless that same one is in the list already.
  void AddRepeat(const std::shared_ptr<NotificationInfo>& info);
  // Hands every reminder to the host, repeated daily.
  void Register();
  // A one-time notification.
  void Send(NotificationInfo& info);
  void Schedule(std::string_view title, std::string_view message, NotificationTime& time, bool isRepeatDay);
  void Clean();

  std::vector<std::shared_ptr<NotificationInfo>> RepeatDayMessage;

 private:
  Client& _client;
};

}  // namespace GameClient
