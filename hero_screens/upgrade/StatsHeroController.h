#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listening.h"
#include "engine/core/Ref.h"

struct Character;
class StatsHeroViewer;
class UpgradeController;

// The viewed hero's stats as the battle will have them (its level and its equipment), its
// upgrade for gold and the choice of it as the battle hero.
class StatsHeroController final : public engine::Component {
public:
    const Character* character = nullptr;
    engine::Ref<UpgradeController> upgradeController;
    engine::Ref<StatsHeroViewer> statsHeroViewer;
    int idTabHeroCurrent = 0;
    int priceUpgrade = 0;

    void InitFirst(UpgradeController& hub);
    void OnChangeHeroSelect(int idHero);
    // Any equip, unequip or equipment upgrade: the viewed hero again.
    void OnChangeEquipment(int idEquip);
    void OnUpgradeHero();
    void OnSelectHero();

    // The stats at the hero's level plus what it wears, each piece at its own level.
    void LoadStatNormalHero(const Character& hero, int& hp, int& damage, int& defense, float& critical,
                            int& price) const;
    bool IsHeroUnlock(int idHero) const;
    bool IsThisCurrentHero(int idHero) const;
    bool IsMaxUpgrade() const;
    // The achievement is the highest level over every hero, set rather than added to.
    void UpdateQuestUpdateHero();

private:
    engine::Listening listening_;
};
