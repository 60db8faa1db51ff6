#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listening.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"

#include <map>
#include <string>

namespace engine::ui {
class Text;
}

class EquipItem;

// The viewed hero's name, level and six worn slots; a level-up plays its effect.
class DetailHeroController final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> txtNameHero, txtLevelHero;
    // Played when activated; it hides itself afterwards.
    engine::Ref<engine::Object> effectUpgrade;
    std::map<EQUIPMENT_TYPE, engine::Ref<EquipItem>> equipments;

    void Init();
    void OnChangeHeroSelect(int idHero);
    void SetLevel(int level);
    // A saved piece the database lacks shows its slot empty; the save is left as it is.
    void SetEquipment(int idHero);
    void OnChangeEquipment(int idEquip);
    void OnUpgradeHero(int idHero);
    void SetName(const std::string& name);

private:
    engine::Listening listening_;
};
