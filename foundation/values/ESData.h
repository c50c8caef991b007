// An observable value that also lives in the encrypted store under a key of its own: the
// stored value is loaded on construction and, with AutoSave, every assignment made
// through this type is written back after the subscribers have been told.
#pragma once

#include <string>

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

 protected:
  ESData(std::string name, bool autoSave) : _name(std::move(name)), _autoSave(autoSave) {}

  // The rest of construction, run by each concrete type's constructor once Save and Load
  // are its own: an absent key takes the default (saved at once with AutoSave), a
  // stored one is loaded without being written back.
  void Restore(const T& defaultValue) {
    if (!PrefsAES::HasKey(_name)) Value(defaultValue);
    else EventData<T>::Value(Load());
  }

 private:
  std::string _name;
  bool _autoSave;
};

}  // namespace foundation
