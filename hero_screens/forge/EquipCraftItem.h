#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "hero_screens/equipment/EquipItem.h"

#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

// A cell of the forge's craft list: the piece, its zone lock ("Zone {0}") and, while a material
// is short, the share of the materials on hand. Its badge lights while the piece can be crafted
// now: every material on hand and its zone open.
class EquipCraftItem final : public EquipItem {
public:
    engine::Ref<engine::Object> panelLock, notify, panelProcess;
    engine::Ref<engine::ui::Text> textZoneUnlock;
    engine::Ref<engine::ui::Image> processBar;
    std::string stringFormatZone = "Zone {0}";

    void InitFirst() override;
    void SetEquip(const Equipment& record) override;
    void OnClickEquip() override;
    // Gold and gems only; the upgrade badge of the other lists is not the forge's.
    void UpdateNotify(USER_DATA_SIMPLE type) override;
    void UpdateDataStone(int idStone);
    bool CanShowNotify();

    using EquipItem::InitEquip;
};
