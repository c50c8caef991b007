// A kind of statistics event the game reports to the host's analytics, named once with its
// ID; triggering it hands the ID and its parameters to whatever the events are routed to
// (the client's analytics module while it runs).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "client/analytics/StatEventParams.h"

namespace GameClient {

class StatEvent {
 public:
  // Receives a triggered event: its ID, the unused label (empty) and its parameters.
  using Receiver = std::function<void(std::string_view id, std::string_view label, const StatParams& param)>;

  // Money was spent on an upgrade or unlock.
  static const StatEvent 消耗货币;
  // A rewarded video was watched to the end and its reward granted.
  static const StatEvent 使用激励视频;
  // A rewarded video was shown (defined, never triggered).
  static const StatEvent 展示激励视频;

  // The texts of "使用激励视频"'s "type", one per reward.
  static constexpr std::string_view kVideoDoubleIncome = "双倍收益";
  static constexpr std::string_view kVideoOfflineEarnings = "离线收益";
  static constexpr std::string_view kVideoGift = "礼物";
  static constexpr std::string_view kVideoSpeedUp = "加速";
  static constexpr std::string_view kVideoPlateGame = "游戏";
  static constexpr std::string_view kVideoBarman = "解锁酒保";

  explicit StatEvent(std::string id) : _id(std::move(id)) {}

  const std::string& id() const { return _id; }

  // Reports the event with these parameters; with nothing routed, it is logged and dropped.
  void Trigger(const StatParams& param) const;

  // "消耗货币": "type" the upgrade kind, "count" the money spent as text (so the host
  // receives a text, not a number), "restaurant" the restaurant's ID.
  static void MoneySpent(std::string_view type, double count, std::string_view restaurant);
  // "使用激励视频" with its "type".
  static void VideoWatched(std::string_view type);
  // A money amount as the "count" text: the shortest digits that read back exactly
  // (1500 gives "1500", 12.5 gives "12.5").
  static std::string CountText(double count);

  // Routes every triggered event to `receiver` while the returned route lives; the
  // previous route is back afterwards.
  class Route {
   public:
    explicit Route(Receiver receiver);
    ~Route();
    Route(const Route&) = delete;
    Route& operator=(const Route&) = delete;

   private:
    Receiver _previous;
  };

 private:
  std::string _id;
};

}  // namespace GameClient
