// Shows or hides interface objects by the current language, once, when it is created.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/localization/LanguageEnum.h"

namespace foundation {

class ShowByLang : public engine::Component {
 public:
  ShowByLang() = default;
  ShowByLang(std::vector<LanguageEnum> languages, bool showInThem, std::vector<engine::Ref<engine::GameObject>> targets = {})
      : langs(std::move(languages)), show(showInThem), Targets(std::move(targets)) {}

  std::vector<LanguageEnum> langs;
  // True: the targets are shown in the languages of langs and hidden in the others;
  // false: the reverse.
  bool show = true;
  // The objects to show or hide; none means this component's own object.
  std::vector<engine::Ref<engine::GameObject>> Targets;

 protected:
  void Awake() override;
};

}  // namespace foundation
