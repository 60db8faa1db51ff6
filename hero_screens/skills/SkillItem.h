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

struct Skill;

// One cell of the skill list: icon, level, the mark of a skill in a battle slot, the lock of a
// skill the hero has not reached (its unlock level as a bare number) and an upgrade badge.
class SkillItem final : public engine::Component {
public:
    int idSkill = 0;
    int idHero = 0;
    const Skill* skill = nullptr;
    engine::Ref<engine::ui::Image> imageSkill;
    engine::Ref<engine::ui::Text> txtLevelSkill, txtLevelUnlock;
    engine::Ref<engine::Object> panelLock, go_choose, go_LevelSkill, objectNotify;
    engine::Ref<engine::ui::Button> btnSkill;
    // The currency the badge compares with.
    USER_DATA_SIMPLE dataCheckNotify = USER_DATA_SIMPLE::COIN;

    void InitFirst();
    void Init(const Skill& record, int hero);
    void OnClickSkill();

    void OnUpgradeHero(int hero);
    void OnUpgradeSkill(int id);
    void OnUnlockSkill(int id);
    void OnSelectedSkill();
    // The badge shows while the skill is unlocked, below the top level, its hero owned and the
    // stored balance at least the upgrade's price (equal is enough, unlike ButtonUpgrade).
    void UpdateNotify(USER_DATA_SIMPLE typeShow);

    void SetLevelSkill(int level);
    void SetLevelUnlock(int level);
    void SetIconSkill(const std::string& sprite);
    void SetStateChose(bool chosen);
    // The level shows for an unlocked skill or one with no unlock level.
    void SetStateLevelSkill();
    // Below the unlock level the lock shows and the slot mark is off.
    void SetStateSkill(int hero);

private:
    // The slot mark from the hero's list as the battle reads it (SetStateSkill clears it on a
    // locked cell; a later OnSelectedSkill reads the list alone).
    void SetSlotMark();

    engine::Listening listening_;
};
