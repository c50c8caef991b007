// An observable value that also lives in the encrypted store under a key of its own: the
// stored value is loaded on construction and, with AutoSave, every assignment made
// through this type is written back after the subscribers have been told.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
#include "foundation/json/NumberText.h"
#include "foundation/prefs/PrefsAES.h"
#include "foundation/values/EventData.h"

namespace foundation {

template <typename T>
class ESData : public EventData<T> {
 public:
  virtual ~ESData() = default;

  const std::string& Name() const { return _name; }
  bool AutoSave() const { return _autoSave; }
  void AutoSave(bool autoSave) { _autoSave = autoSave; }

  // Hides rather than overrides EventData's: an assignment through an EventData view
  // changes and notifies but does not save.
  const T& Value() const { return EventData<T>::Value(); }
  void Value(const T& value) {
    EventData<T>::Value(value);
    if (_autoSave) Save();
  }

  // Writes the current value under Name, whatever AutoSave says.
  virtual void Save() = 0;
  // The stored value (the type's zero when absent or unreadable); changes nothing.
  virtual T Load() = 0;

  // Whether construction found the stored value damaged (and took the default instead).
  bool WasDamaged() const { return _wasDamaged; }

  // Gives up a stored value that cannot be right: its stored text is kept aside under
  // Name + kDamagedMark + the time, an error says where, and fallback is assigned
  // (and, with AutoSave, written over the damaged one).
  void ReplaceDamaged(const T& fallback, std::string_view why) {
    const std::string kept = PrefsAES::KeepAside(_name, kDamagedMark);
    engine::Log::Error("the saved value \"", _name, "\" is damaged (", why, "); it is kept as \"", kept,
                       "\" and ", Text(fallback), " is used instead");
    _wasDamaged = true;
    Value(fallback);
  }

  static constexpr std::string_view kDamagedMark = ".damaged.";

 protected:
  ESData(std::string name, bool autoSave) : _name(std::move(name)), _autoSave(autoSave) {}

  // The rest of construction, run by each concrete type's constructor once Save and Load
  // are its own: an absent key takes the default (saved at once with AutoSave), a
  // stored one is loaded without being written back. A stored value that cannot be
  // deciphered or is not a value of the type is damaged: see ReplaceDamaged. It takes
  // the default, not the type's zero, so a damaged balance is not silently wiped.
  void Restore(const T& defaultValue) {
    if (!PrefsAES::HasKey(_name)) {
      Value(defaultValue);
      return;
    }
    std::string why = "it is not a value of its type";
    try {
      const std::optional<std::string> text = PrefsAES::GetString(_name);
      if (const std::optional<T> stored = text ? Parse(*text) : std::nullopt) {
        EventData<T>::Value(*stored);
        return;
      }
    } catch (const PrefsAES::DamagedValue& error) {
      why = error.what();
    }
    ReplaceDamaged(defaultValue, why);
  }

 private:
  static std::string Text(const T& value) {
    if constexpr (std::is_same_v<T, bool>) return NumberText::BoolToText(value);
    else if constexpr (std::is_same_v<T, float>) return NumberText::FloatToText(value);
    else if constexpr (std::is_same_v<T, double>) return NumberText::DoubleToText(value);
    else return std::to_string(value);
  }

  static std::optional<T> Parse(std::string_view text) {
    if constexpr (std::is_same_v<T, bool>) return NumberText::ParseBool(text);
    else if constexpr (std::is_same_v<T, std::int32_t>) return NumberText::ParseInt(text);
    else if constexpr (std::is_same_v<T, std::int64_t>) return NumberText::ParseLong(text);
    else if constexpr (std::is_same_v<T, float>) return NumberText::ParseFloat(text);
    else return NumberText::ParseDouble(text);
  }

  std::string _name;
  bool _autoSave;
  bool _wasDamaged = false;
};

}  // namespace foundation
