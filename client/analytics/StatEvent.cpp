/*
 * Hands triggered events to the one current receiver, which Route objects swap in and out. Each
 * Route keeps the receiver it found and puts it back when destroyed, so nested routes must end in
 * the reverse order of their creation.
 */
#include "client/analytics/StatEvent.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace GameClient {
namespace {
// A local static exists from its first use, so routing does not depend on the initialisation order
// of other globals.
StatEvent::Receiver& Current() {
  static StatEvent::Receiver receiver;
  return receiver;
}
}  // namespace

const StatEvent StatEvent::消耗货币{"消耗货币"};
const StatEvent StatEvent::使用激励视频{"使用激励视频"};
const StatEvent StatEvent::展示激励视频{"展示激励视频"};

void StatEvent::Trigger(const StatParams& param) const {
  if (const Receiver& receiver = Current()) {
    receiver(_id, "", param);
  } else {
    engine::Log::Debug("statistics: no analytics running; \"", _id, "\" is dropped");
  }
}

void StatEvent::MoneySpent(std::string_view type, double count, std::string_view restaurant) {
  消耗货币.Trigger({{"type", type}, {"count", CountText(count)}, {"restaurant", restaurant}});
}

void StatEvent::VideoWatched(std::string_view type) { 使用激励视频.Trigger({{"type", type}}); }

std::string StatEvent::CountText(double count) {
  // std::to_chars would write "inf" and "nan", so these spellings are chosen by hand.
  if (!std::isfinite(count)) return std::isnan(count) ? "NaN" : (count > 0 ? "Infinity" : "-Infinity");
  char text[32];
  // Writes the shorter of plain and exponent form: 1500 gives "1500", 100000 gives "1e+05".
  const auto [end, error] = std::to_chars(text, text + sizeof text, count);
  return error == std::errc() ? std::string(text, end) : std::string();
}

StatEvent::Route::Route(Receiver receiver) : _previous(std::exchange(Current(), std::move(receiver))) {}

StatEvent::Route::~Route() { Current() = std::move(_previous); }

}  // namespace GameClient
