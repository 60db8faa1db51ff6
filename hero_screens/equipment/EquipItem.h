#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listening.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

struct Equipment;

// Base of every equipment cell (the owned list's, the worn slots', the forge's): icon, rarity
// frame, level ("MAX" from level 20) and an upgrade badge while the stored gold is above the
// upgrade's price. A cell tap is the kind's own.
class EquipItem : public engine::Component {
public:
    // The slot of a worn-slot cell.
    EQUIPMENT_TYPE EquipType = EQUIPMENT_TYPE::NONE;
    // 0: empty.
    int idEquip = 0;
    const Equipment* equipment = nullptr;
    engine::Ref<engine::ui::Text> txtLevel;
    engine::Ref<engine::ui::Image> imageFrame, imageEquiped, panelLevel;
    engine::Ref<engine::ui::Button> btnEquip;
    engine::Ref<engine::Object> objectNotify;
    // The currency the badge compares with.
    USER_DATA_SIMPLE dataCheckNotify = USER_DATA_SIMPLE::COIN;

    virtual void InitFirst();
    virtual void InitEquip(const Equipment& record);
    // An id the database lacks shows the empty look, with a log line.
    virtual void InitEquip(int id);
    virtual void SetLevel(int level);
    virtual void SetEquip(const Equipment& record);
    virtual void OnClickEquip() = 0;
    virtual void OnUpgradeEquipment(int id);
    virtual void ResetEquiment();
    virtual void UpdateNotify(USER_DATA_SIMPLE type);

protected:
    engine::Listening listening_;
};
