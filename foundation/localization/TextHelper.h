// Fills the label on its object with the localized text of a key, once, when it is created.
//
// The label is whatever component on the same object implements TextHelper::Label; the
// interface's text widgets provide it.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace foundation {

class TextHelper : public engine::Component {
 public:
  // What this component needs of a label.
  class Label {
   public:
    virtual ~Label() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(std::string text) = 0;
  };

  TextHelper() = default;
  explicit TextHelper(std::string key, std::string originStringValue = {})
      : Key(std::move(key)), OriginStringValue(std::move(originStringValue)) {}

  std::string Key;
  // The label's text as authored, kept for the authoring tools below.
  std::string OriginStringValue;

  // Authoring tools: empty the label; put OriginStringValue back into an empty label.
  void DebugClean();
  void DebugRecover();

 protected:
  void Awake() override;

 private:
  Label* FindLabel() const;
};

}  // namespace foundation
