#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listening.h"
#include "engine/core/Ref.h"

struct Skill;
class PanelDetailSkillViewer;
class UpgradeController;

// The skill detail popup: the skill's values at its level and their growth, its upgrade for
// gold up to level 20 and, for a skill with a gem price the viewed hero has reached, its
// unlock. Any change of the viewed hero closes it.
class PanelDetailSkillController final : public engine::Component {
public:
    int idSkill = 0;
    // Gold for the next level.
    int priceUpgrade = 0;
    const Skill* skill = nullptr;
    engine::Ref<PanelDetailSkillViewer> detailSkillViewer;

    void InitFirst(UpgradeController& hub);
    // An id the database lacks leaves the popup as it was, with a log line.
    void Init(int id);
    void InitStats();
    bool IsMaxUpgrade() const;
    const Skill* GetCurrentSkillDetail() const { return skill; }

    void OnUpgradeSkill();
    void OnUnlockSkill();
    void OnClose();
    void OnChangeHeroSelect(int idHero);

private:
    // The unlock block; the upgrade block as it stands when the popup is filled.
    void InitUnlock();
    int Level() const;

    engine::Listening listening_;
};
