#include "game/data/save/CookHearthData.h"

namespace game {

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
  o->Add(COOK_HEARTH_STATE, static_cast<std::int32_t>(CookHearthState));
  o->Add(COLOR_LEVEL, ColorLevel);
  o->Add(FLAVOR_LEVEL, FlavorLevel);
  o->Add(TASTE_LEVEL, TasteLevel);
  o->Add(FOOD1_LEVEL, Food1Level);
  o->Add(FOOD2_LEVEL, Food2Level);
  o->Add(FOOD3_LEVEL, Food3Level);
  o->Add(FOOD4_LEVEL, Food4Level);
  return o;
}

}  // namespace game
