#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"

#include <map>
#include <string>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

class ButtonUpgrade;
class InfoUpgradeItem;
class PanelDetailEquipController;

// The detail popup's widgets; every one but the close button may be left unbound.
class PanelDetailEquipViewer : public engine::Component {
public:
    engine::Ref<engine::ui::Text> txtNameEquip, txtLevel, txtRarity;
    engine::Ref<engine::ui::Image> panelRarity, frameEquip, imageEquip;
    engine::Ref<engine::ui::Button> btnRemove, btnSelect, btnClose;
    engine::Ref<ButtonUpgrade> btnUpgrade;
    std::map<TYPE_UPGRADE, engine::Ref<InfoUpgradeItem>> infoUpgrade;
    // The upgrade effect's template per rarity.
    std::map<RARITY, std::string> effectUpgrade;
    engine::Ref<PanelDetailEquipController> detailEquipController;

    virtual void InitFirst(PanelDetailEquipController& controller);
    void SetNameEquip(const std::string& name);
    void SetRarity(RARITY rarity);
    void SetIconEquip(const std::string& sprite);
    void SetLevelEquip(int level);
    // A row whose value and growth are both 0 is hidden; critical is a fraction shown as percent.
    void SetInfoStats(TYPE_UPGRADE type, float para, float paraUp);
    void SetPriceUpgrade(int price);
    void SetStateUpgrade(bool canUpgrade);
    void ShowEffectUpgrade(RARITY rarity);
};
