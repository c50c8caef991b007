/*
 * Switches objects on or off by the language current at Awake, without subscribing to later
 * changes.
 */
#include "foundation/localization/ShowByLang.h"

#include <algorithm>

#include "foundation/localization/Localization.h"

namespace foundation {

void ShowByLang::Awake() {
  const bool listed = std::find(langs.begin(), langs.end(), Localization::Language()) != langs.end();
  // With show false the test flips: a listed language gives false, an unlisted one true.
  const bool active = listed == show;
  if (Targets.empty()) {
    gameObject().SetActive(active);
    return;
  }
  for (const engine::Ref<engine::GameObject>& target : Targets)
    if (target) target->SetActive(active);
}

}  // namespace foundation
