// An observable value: every assignment, even of the value already held, is told to the
// subscribers as (old value, new value), after the new value is stored.
#pragma once

#include <utility>

#include "foundation/values/MulticastCallback.h"

namespace foundation {

template <typename T>
class EventData {
 public:
  using ValueChange = MulticastCallback<T, T>;

  EventData() = default;
  EventData(const EventData&) = delete;
  EventData& operator=(const EventData&) = delete;

  const T& Value() const { return _value; }
  void Value(const T& value) {
    // Handlers receive copies: one that assigns again must not change what the later
    // handlers of this assignment are told.
    const T newValue = value;
    const T oldValue = std::exchange(_value, value);
    OnValueChange.Invoke(oldValue, newValue);
  }

  ValueChange OnValueChange;

 private:
  T _value{};
};

}  // namespace foundation
