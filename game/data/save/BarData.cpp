/*
 * Converts the bar's record to and from a JSON object, with the same member names in both
 * directions.
 */
#include "game/data/save/BarData.h"

#include "foundation/json/JBool.h"
#include "foundation/json/JInt.h"

namespace game {

// The fallbacks repeat the member initialisers, so an empty object reads as a default record;
// change both together.
BarData::BarData(const foundation::JObject& o)
    : BarState(o[BAR_STATE]->OptEnum(::game::BarState::Lock)),
      IsUnlockWine1(o[IS_UNLOCK_WINE1]->OptBool(false)),
      IsUnlockWine2(o[IS_UNLOCK_WINE2]->OptBool(false)),
      IsUnlockWine3(o[IS_UNLOCK_WINE3]->OptBool(false)),
      FlavorLevel(o[FLAVOR_LEVEL]->OptInt(0)),
      TasteLevel(o[TASTE_LEVEL]->OptInt(0)) {}

foundation::JRef<foundation::JObject> BarData::ToJson() const {
  auto o = foundation::JObject::New();
  // Written as a number, so renumbering the enumerators would change the meaning of stored
  // records.
  o->Add(BAR_STATE, foundation::JInt::New(static_cast<std::int32_t>(BarState)));
  o->Add(IS_UNLOCK_WINE1, foundation::JBool::New(IsUnlockWine1));
  o->Add(IS_UNLOCK_WINE2, foundation::JBool::New(IsUnlockWine2));
  o->Add(IS_UNLOCK_WINE3, foundation::JBool::New(IsUnlockWine3));
  o->Add(FLAVOR_LEVEL, foundation::JInt::New(FlavorLevel));
  o->Add(TASTE_LEVEL, foundation::JInt::New(TasteLevel));
  return o;
}

}  // namespace game
