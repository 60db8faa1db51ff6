#include "heroes/hero/AbsHeroController.h"

#include "battle/pickups/PoolObjectManager.h"
#include "battle/world/LevelController.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"

void AbsHeroController::InitFirst(int id) {
    const CharacterConfigManager& heroes = GameDatabase::Instance().characterConfigManager;
    const Character* config = heroes.GetCharacterConfig(id);
    if (!config && !heroes.GetAllCharacter().empty()) {
        config = &heroes.GetAllCharacter().front();
        engine::Log::warning("unknown hero ", id, "; hero ", config->ID, " plays instead");
    }
    if (config) characterDataConfig = *config;
    idHero = characterDataConfig.ID;
    levelHero = PlayerPrefManager::GetLevelHero(idHero);
    heroParameter = std::make_unique<HeroParameter>();
    stateHeroParameter = std::make_unique<StateParameterHero>();
    InitSkill();
    InitFistOther();
}

void AbsHeroController::InitSkill() { mapButtonSkilWithId = MapSkillSlots(PlayerPrefManager::GetSelectedSkill(idHero)); }

AbsHeroController::SkillSlots AbsHeroController::MapSkillSlots(const std::optional<std::vector<int>>& selected) {
    static constexpr ButtonSkill kSlots[] = {ButtonSkill::SLOT_SKILL_1, ButtonSkill::SLOT_SKILL_2,
                                             ButtonSkill::SLOT_SKILL_3, ButtonSkill::SLOT_SKILL_4};
    SkillSlots slots;
    if (!selected) return slots;
    for (std::size_t i = 0; i < selected->size() && i < std::size(kSlots); ++i) slots[kSlots[i]] = (*selected)[i];
    return slots;
}

void AbsHeroController::Init() {
    if (!heroParameter) InitFirst(idHero);
    heroParameter->Init(levelHero, characterDataConfig);
    stateHeroParameter->Init(*this);
    isInit = true;
}

void AbsHeroController::UpdateState() {
    if (!isInit) return;
    if (!stateHeroParameter->isDie && heroParameter->Hp <= 0) {
        stateHeroParameter->isDie = true;
        OnDie();
    }
}

void AbsHeroController::TakeDamage(int damage, TYPE_TAKE_DAMAGE, engine::Object*, bool, float, bool) {
    if (!isInit || stateHeroParameter->isDie || heroParameter->Hp <= 0 || stateHeroParameter->isImmortal || IsPreparingWin()) return;
    const int d = heroParameter->GeDamageMinus(damage);
    heroParameter->TakeDamage(d);
    if (auto* pool = engine::findFirstObjectOfType<PoolObjectManager>())
        pool->GetTakeDamagePlayer(d, mTrans().position() + engine::Vec3{0.f, 2.f, 0.f});
}

bool AbsHeroController::IsPreparingWin() const {
    const LevelController* level = engine::findFirstObjectOfType<LevelController>();
    return level && level->CheckPrepareWin();
}

void AbsHeroController::OnDie() {
    if (auto* level = engine::findFirstObjectOfType<LevelController>()) level->PlayerDie();
}

std::size_t AbsHeroController::skillCount() const {
    return GameDatabase::Instance().skillConfigManager.GetListSkillByCharacterID(idHero).size();
}
