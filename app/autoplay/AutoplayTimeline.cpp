/*
 * Collects a run's events as they are reported and derives the figures and the JSON from them.
 * Affordability arrives as a yes or no per decision and is folded into stretches, so Finish must
 * run before the figures are read, or a stretch still open is left out. Records are kept in the
 * order they are added, and the queries rely on that being time order.
 */
#include "app/autoplay/AutoplayTimeline.h"

#include <algorithm>

#include "foundation/json/JArray.h"
#include "foundation/json/JDouble.h"
#include "foundation/json/JNull.h"
#include "foundation/json/JString.h"

namespace app {
namespace {

// The JSON key names this span, and AutoplaySession::kEarlySeconds has the same value; change them
// together or the printed summary and the JSON disagree.
constexpr double kTwoHours = 2 * 60 * 60;

using foundation::JDouble;
using foundation::JObject;
using foundation::JString;

// No stretch gives an empty object, not null.
foundation::JRef<JObject> StretchJson(const std::optional<AutoplayTimeline::Stretch>& stretch) {
  auto o = JObject::New();
  if (!stretch) return o;
  o->Add("start", JDouble::New(stretch->start));
  o->Add("seconds", JDouble::New(stretch->Length()));
  return o;
}

}  // namespace

// Only changes matter: false at 10, false at 11 and true at 15 store one stretch from 10 to 15.
void AutoplayTimeline::NoteAffordable(double time, bool anyAffordable) {
  if (anyAffordable && _deadSince) {
    _deadStretches.push_back({*_deadSince, time});
    _deadSince.reset();
  } else if (!anyAffordable && !_deadSince) {
    _deadSince = time;
  }
}

void AutoplayTimeline::NoteOpened(const std::string& restaurantID, double time) {
  _openings.emplace_back(restaurantID, time);
}

void AutoplayTimeline::Finish(double time) {
  _end = time;
  // Reporting "affordable" closes an open stretch and does nothing when none is open.
  NoteAffordable(time, true);
}

std::optional<double> AutoplayTimeline::FirstPurchaseTime() const {
  if (_purchases.empty()) return std::nullopt;
  return _purchases.front().time;
}

std::optional<AutoplayTimeline::Stretch> AutoplayTimeline::LongestDeadStretch(double until) const {
  std::optional<Stretch> longest;
  // Each stretch is a copy, so cutting it leaves the stored one whole. With until at 7200, a
  // stretch from 7000 to 8000 counts as 200 s; on equal lengths the earlier one stays.
  for (Stretch stretch : _deadStretches) {
    if (stretch.start >= until) break;
    stretch.end = std::min(stretch.end, until);
    if (!longest || stretch.Length() > longest->Length()) longest = stretch;
  }
  return longest;
}

foundation::JRef<JObject> AutoplayTimeline::ToJson() const {
  auto purchases = foundation::JArray::New();
  for (const PurchaseRecord& p : _purchases) {
    auto o = JObject::New();
    o->Add("time", JDouble::New(p.time));
    o->Add("restaurant", JString::New(p.restaurantID));
    o->Add("purchase", JString::New(p.name));
    o->Add("price", JDouble::New(p.price));
    o->Add("balance", JDouble::New(p.balance));
    purchases->Add(o);
  }
  auto samples = foundation::JArray::New();
  for (const Sample& s : _samples) {
    auto o = JObject::New();
    o->Add("time", JDouble::New(s.time));
    o->Add("balance", JDouble::New(s.balance));
    o->Add("income_per_second", JDouble::New(s.income));
    o->Add("estimated_income_per_second", JDouble::New(s.estimate));
    samples->Add(o);
  }
  auto openings = JObject::New();
  for (const auto& [id, time] : _openings) openings->Add(id, JDouble::New(time));
  auto root = JObject::New();
  root->Add("end", JDouble::New(_end));
  // Both branches are converted to a JToken reference because the conditional needs one common
  // type.
  root->Add("first_purchase", FirstPurchaseTime() ? foundation::JRef<foundation::JToken>(JDouble::New(*FirstPurchaseTime()))
                                                   : foundation::JRef<foundation::JToken>(foundation::JNull::New()));
  root->Add("longest_dead_stretch_first_two_hours", StretchJson(LongestDeadStretch(kTwoHours)));
  root->Add("openings", openings);
  root->Add("purchases", purchases);
  root->Add("samples", samples);
  return root;
}

}  // namespace app
