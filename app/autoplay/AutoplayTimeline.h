// What one headless game did, in game time: every purchase, the balance and the income
// sampled over time, the stretches in which nothing could be afforded and when each
// restaurant opened; the figures a designer reads off it, and its JSON form.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JObject.h"
#include "foundation/json/JRef.h"

namespace app {

class AutoplayTimeline {
 public:
  struct PurchaseRecord {
    double time;
    std::string restaurantID;
    std::string name;
    double price;
    double balance;  // after paying
  };
  struct Sample {
    double time;
    double balance;
    double income;    // measured, money per second, summed over the open restaurants
    double estimate;  // what the player's income model expects
  };
  struct Stretch {
    double start;
    double end;
    double Length() const { return end - start; }
  };

  void AddPurchase(PurchaseRecord record) { _purchases.push_back(std::move(record)); }
  void AddSample(const Sample& sample) { _samples.push_back(sample); }
  // Called at every decision: whether anything at all could be afforded then.
  void NoteAffordable(double time, bool anyAffordable);
  void NoteOpened(const std::string& restaurantID, double time);
  // The run ended at time: closes a stretch still open.
  void Finish(double time);

  const std::vector<PurchaseRecord>& Purchases() const { return _purchases; }
  const std::vector<Sample>& Samples() const { return _samples; }
  // In the order they opened.
  const std::vector<std::pair<std::string, double>>& Openings() const { return _openings; }

  std::optional<double> FirstPurchaseTime() const;
  // The longest stretch without an affordable purchase, counting only its part before until.
  std::optional<Stretch> LongestDeadStretch(double until) const;

  // {"purchases": [...], "samples": [...], "openings": {...}, "first_purchase": s,
  //  "longest_dead_stretch_first_two_hours": {...}, "end": s}
  foundation::JRef<foundation::JObject> ToJson() const;

 private:
  std::vector<PurchaseRecord> _purchases;
  std::vector<Sample> _samples;
  std::vector<Stretch> _deadStretches;
  std::optional<double> _deadSince;
  std::vector<std::pair<std::string, double>> _openings;
  double _end = 0;
};

}  // namespace app
