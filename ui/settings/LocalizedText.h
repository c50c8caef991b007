// A label that keeps its text in the current language: the text of Key (or of Compose,
// for texts built from several parts) when it is made and again after every language
// switch, so an open screen is re-labelled at once. Put it on the object of a UIText.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/event/Subscription.h"

namespace ui {

class LocalizedText : public engine::Component {
 public:
  LocalizedText() = default;
  explicit LocalizedText(std::string key) : Key(std::move(key)) {}
  explicit LocalizedText(std::function<std::string()> compose) : Compose(std::move(compose)) {}

  std::string Key;
  std::function<std::string()> Compose;

  // Sets the text now.
  void Refresh();

 protected:
  void Awake() override;

 private:
  engine::Subscription _switch;
};

}  // namespace ui
