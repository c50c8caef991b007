/*
 * Converts one chef's record to and from a JSON object, with the same member names in both
 * directions.
 */
#include "game/data/save/CookHearthData.h"

#include "foundation/json/JInt.h"

namespace game {

// The first dish falls back to level 1 and the other levels to 0, as in the member initialisers,
// so an empty object reads as a default record.
CookHearthData::CookHearthData(const foundation::JObject& o)
    : CookHearthState(o[COOK_HEARTH_STATE]->OptEnum(::game::CookHearthState::Lock)),
      ColorLevel(o[COLOR_LEVEL]->OptInt(0)),
      FlavorLevel(o[FLAVOR_LEVEL]->OptInt(0)),
      TasteLevel(o[TASTE_LEVEL]->OptInt(0)),
      Food1Level(o[FOOD1_LEVEL]->OptInt(1)),
      Food2Level(o[FOOD2_LEVEL]->OptInt(0)),
      Food3Level(o[FOOD3_LEVEL]->OptInt(0)),
      Food4Level(o[FOOD4_LEVEL]->OptInt(0)) {}

foundation::JRef<foundation::JObject> CookHearthData::ToJson() const {
  auto o = foundation::JObject::New();
  // Stored as a number, with 1 for a locked chef where the bar stores 0.
  o->Add(COOK_HEARTH_STATE, foundation::JInt::New(static_cast<std::int32_t>(CookHearthState)));
  o->Add(COLOR_LEVEL, foundation::JInt::New(ColorLevel));
  o->Add(FLAVOR_LEVEL, foundation::JInt::New(FlavorLevel));
  o->Add(TASTE_LEVEL, foundation::JInt::New(TasteLevel));
  o->Add(FOOD1_LEVEL, foundation::JInt::New(Food1Level));
  o->Add(FOOD2_LEVEL, foundation::JInt::New(Food2Level));
  o->Add(FOOD3_LEVEL, foundation::JInt::New(Food3Level));
  o->Add(FOOD4_LEVEL, foundation::JInt::New(Food4Level));
  return o;
}

}  // namespace game
