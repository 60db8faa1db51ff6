#pragma once

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Relay.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/events/RecordTypes.h"

// The menu scene's hub: the request to open an extra panel and the relays of the forge,
// stones, equipment, heroes, skills and skins. The menu scene's root calls Init() before any
// screen subscribes; outside the menu scene instance() is null.
class EventMainMenuManager final : public engine::Component {
public:
    using MethodOneIntOneBool = engine::Multicast<void(int index, bool isHighPreority, bool isParallel)>;
    using NormalMethod = engine::Multicast<void()>;

    static EventMainMenuManager* instance() { return engine::SceneSingleton<EventMainMenuManager>::live(); }
    void Init() { engine::SceneSingleton<EventMainMenuManager>::assign(*this); }

    // index is an IndexExtraUIObject value.
    void OnClickOpenExtraPanel(int index, bool isHighPreority, bool isParallel) {
        delegateOnClickOpenExtraPanel(index, isHighPreority, isParallel);
    }

    MethodOneIntOneBool delegateOnClickOpenExtraPanel;
    NormalMethod delegateGoToShop;
    NormalMethod delegateOnKeyChange;

    // Equipment ids unless noted.
    engine::Relay<int> OnSelectCraftEquipment;
    engine::Relay<const StoneInfo&> OnClickOpenCraftDirection;
    engine::Relay<int> OnCraftClaimCompleted;
    engine::Relay<STONE_TYPE> OnClickFilterStone;
    // The id of the stone made.
    engine::Relay<int> OnCombineStone;
    // Null when the pick is cleared.
    engine::Relay<const Stone*> OnSelectStoneToCombine;
    engine::Relay<const Equipment&> OnCraftEquipment;
    engine::Relay<const Equipment&> OnCraftEquipmentNow;
    engine::Relay<> OnOpenCombine;
    engine::Relay<int> OnUpgradeEquip;
    engine::Relay<int> OnSelectEquip;
    engine::Relay<int> OnRemoveEquip;
    // Hero ids.
    engine::Relay<int> OnChangeHeroSelect;
    engine::Relay<int> OnUnlockHero;
    engine::Relay<int> OnUpdateHero;
    // Skill ids.
    engine::Relay<int> OnUnlockSkill;
    engine::Relay<int> OnUpgradeSkill;
    engine::Relay<> OnSelectedSkill;
    engine::Relay<int> OnOpenDetailSkill;
    engine::Relay<EQUIPMENT_TYPE> OnOpenFilterEquipSelected;
    engine::Relay<int> OnOpenDetailEquipSelected;
    engine::Relay<int> OnOpenDetailEquipEventory;
    // Skin ids.
    engine::Relay<int> OnOpenDetailSkin;
    engine::Relay<int> OnUnlockSkin;
    engine::Relay<> OnSelectedSkin;
    engine::Relay<> OnClaimSkin;
};
