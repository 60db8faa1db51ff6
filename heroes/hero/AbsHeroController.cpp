/*
 * Builds the hero from its configuration and save, then runs it through the battle. InitFirst
 * loads the data and wires up the parts, Init resets them for play and sets isInit, and from then
 * on each physics step goes to the state machine, which uses the movement and ground helpers here.
 * Hits come in through TakeDamage and only lower health; the fall itself is noticed at a later
 * step and reaches the level through ReportDeath. Level, HUD and object pool are looked up at each
 * use and may be absent.
 */
#include "heroes/hero/AbsHeroController.h"

#include "battle/bullets/ArenaBorders.h"
#include "battle/pickups/PoolObjectManager.h"
#include "battle/scene/ScenePlayController.h"
#include "battle/ui/GUIManager.h"
#include "battle/ui/controls/AbsSkillButtonManager.h"
#include "battle/ui/hud/PanelCombo.h"
#include "battle/world/LevelController.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneSingleton.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/events/EventInGameManager.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "heroes/fsm/AbsHeroStateController.h"
#include "heroes/hero/AbsAttackHeroController.h"
#include "heroes/hero/AbsHeroAniController.h"
#include "heroes/hero/AbsHeroColliderController.h"
#include "heroes/hero/HeroContanst.h"
#include "heroes/hero/InterfaceHeroController.h"

#include <algorithm>

void AbsHeroController::InitFirst(int id) {
    const CharacterConfigManager& heroes = GameDatabase::Instance().characterConfigManager;
    const Character* config = heroes.GetCharacterConfig(id);
    // With an empty database there is no fallback either: the default characterDataConfig stays
    // and its ID is used.
    if (!config && !heroes.GetAllCharacter().empty()) {
        config = &heroes.GetAllCharacter().front();
        engine::Log::warning("unknown hero ", id, "; hero ", config->ID, " plays instead");
    }
    if (config) characterDataConfig = *config;
    // Taken from the configuration rather than from the argument, so after a fallback the level,
    // skills and animations below belong to the hero that really plays.
    idHero = characterDataConfig.ID;
    levelHero = PlayerPrefManager::GetLevelHero(idHero);
    mBoxs = getComponent<engine::BoxCollider2D>();
    // Turns the layer's index into a mask with one bit set; index 3, for example, gives 8.
    groundMask_ = 1u << engine::Layers::define(GameConst::GameLayer::GROUND);
    heroParameter = std::make_unique<HeroParameter>();
    stateHeroParameter = std::make_unique<StateParameterHero>();
    interfaceController = getComponent<InterfaceHeroController>();
    if (interfaceController) interfaceController->InitFirst(*this);
    aniController = &object().addComponent<AbsHeroAniController>();
    // The look has to be set up before this, because it supplies the skeleton to animate.
    aniController->InitFisrt(idHero, *this, interfaceController ? interfaceController->SkelAnimation() : nullptr);
    collController = getComponent<AbsHeroColliderController>();
    if (collController) collController->InitFirst(*this);
    heroConstant = getComponent<HeroContanst>();
    if (heroConstant) heroConstant->InitFirst(*this);
    attackController = getComponent<AbsAttackHeroController>();
    if (attackController) attackController->InitFirst(*this);
    // The skill slots are filled before the state machine is created by InitFistOther.
    InitSkill();
    InitFistOther();
}

void AbsHeroController::InitFistOther() {
    auto& machine = object().addComponent<AbsHeroStateController>();
    // The owner is set before Init, so it is already there when the machine sets itself up.
    machine.heroController = this;
    machine.Init();
    stateController = &machine;
}

void AbsHeroController::InitSkill() {
    mapButtonSkilWithId = MapSkillSlots(OwnSkills(idHero, PlayerPrefManager::GetSelectedSkill(idHero)));
}

std::optional<std::vector<int>> AbsHeroController::OwnSkills(int idHero, std::optional<std::vector<int>> selected) {
    // No saved selection at all is passed on as such and leaves the slots empty, unlike a
    // selection whose ids are all foreign.
    if (!selected) return selected;
    const SkillConfigManager& skills = GameDatabase::Instance().skillConfigManager;
    std::vector<int> own;
    for (int id : *selected) {
        const Skill* skill = skills.GetSkillConfig(id);
        // Dropping an id closes the gap: if only 12 belongs to the hero, {99, 12} becomes {12},
        // and skill 12 moves from the second slot to the first.
        if (skill && skill->CharacterID == idHero) own.push_back(id);
        else engine::Log::warning("hero ", idHero, " has no skill ", id, "; its slot is dropped");
    }
    // A selection saved as empty stays empty; only one that lost all its ids is refilled.
    if (own.empty() && !selected->empty()) {
        // Nothing of the save is this hero's: its first two skills, as a new player's.
        for (const Skill* skill : skills.GetListSkillByCharacterID(idHero)) {
            if (own.size() == 2) break;
            own.push_back(skill->ID);
        }
    }
    return own;
}

AbsHeroController::SkillSlots AbsHeroController::MapSkillSlots(const std::optional<std::vector<int>>& selected) {
    static constexpr ButtonSkill kSlots[] = {ButtonSkill::SLOT_SKILL_1, ButtonSkill::SLOT_SKILL_2,
                                             ButtonSkill::SLOT_SKILL_3, ButtonSkill::SLOT_SKILL_4};
    SkillSlots slots;
    if (!selected) return slots;
    // Stops at the shorter of the two lists, so two ids fill slots 1 and 2 and the other buttons
    // have no entry in the map.
    for (std::size_t i = 0; i < selected->size() && i < std::size(kSlots); ++i) slots[kSlots[i]] = (*selected)[i];
    return slots;
}

void AbsHeroController::Init() {
    // A missing heroParameter means InitFirst has not run yet.
    if (!heroParameter) InitFirst(idHero);
    // Set before heroParameter->Init, so that a health change made there can already reach the
    // HUD.
    heroParameter->onHealthChange = [](int hp, int hpMax) {
        if (EventInGameManager* events = engine::SceneSingleton<EventInGameManager>::find())
            events->OnHealthHeroChange(hp, hpMax);
    };
    heroParameter->Init(levelHero, characterDataConfig);
    // Re-armed here as well, so a hero set up again can report a new death.
    deathReported_ = false;
    if (AbsHeroStateController* machine = stateController.get()) machine->StartState();
    stateHeroParameter->Init(*this);
    if (AbsHeroAniController* ani = aniController.get()) ani->Init();
    if (AbsHeroColliderController* boxes = collController.get()) boxes->Init();
    if (InterfaceHeroController* look = interfaceController.get()) look->Init();
    if (AbsAttackHeroController* shots = attackController.get()) shots->Init();
    // Set last: until then UpdateState and TakeDamage do nothing, so neither meets a half-prepared
    // hero.
    isInit = true;
}

void AbsHeroController::UpdateState() {
    if (!isInit) return;
    if (AbsHeroStateController* machine = stateController.get()) {
        // With a machine, noticing the death is left to its states, so the check below is skipped.
        machine->UpdateState();
        return;
    }
    // A hero without a state machine still falls when its health runs out.
    if (!stateHeroParameter->isDie && heroParameter->Hp <= 0) {
        // Raising the flag first makes this branch run once per death.
        stateHeroParameter->isDie = true;
        ReportDeath();
    }
}

void AbsHeroController::TakeDamage(int damage, TYPE_TAKE_DAMAGE, engine::Object*, bool, float, bool) {
    // A fallen hero still takes hits (health stays at 0, the battle's damage total grows); only
    // a skill's immortality and the win's preparation keep them off.
    if (!isInit || stateHeroParameter->isImmortal || IsPreparingWin()) return;
    if (soundController) soundController->TakeDamage();
    const int d = heroParameter->GeDamageMinus(damage);
    heroParameter->TakeDamage(d);
    // Health is tested after the hit was taken. At low health the warning panel replaces the brief
    // hit effect, which otherwise shows only when damage was really dealt.
    if (heroParameter->IsLowHealth()) {
        if (GUIManager* gui = engine::SceneSingleton<GUIManager>::find(); gui && gui->panelTakeDamage)
            gui->panelTakeDamage->setActive(true);
    } else if (d > 0) {
        if (GUIManager* gui = engine::SceneSingleton<GUIManager>::find()) gui->EffectTakeDamage();
    }
    if (auto* pool = engine::SceneSingleton<PoolObjectManager>::find())
        pool->GetTakeDamagePlayer(d, mTrans().position() + engine::Vec3{0.f, 2.f, 0.f});
    // The tint is a routine on this object, so it is started only while the object is active.
    if (object().activeInHierarchy()) startRoutine(TintHurt());
}

engine::Routine AbsHeroController::TintHurt() {
    InterfaceHeroController* look = interfaceController.get();
    if (!look) co_return;
    look->ChangeColorHero({1.f, 0.f, 0.f, 1.f});
    co_await engine::Wait::seconds(0.2f);
    look->ChangeColorHero(engine::Color::black());
}

float AbsHeroController::RandomValue() const { return randomSource ? randomSource() : engine::Random::value(); }

float AbsHeroController::Roll(float normal) const {
    // A critical skill hit deals 1.5 x the hero's base damage, whatever the skill's power.
    if (RandomValue() < heroParameter->Critical)
        return static_cast<float>(heroParameter->Damage) * GameConst::PlayerConst::DAMAGE_CRITICAL;
    return normal;
}

float AbsHeroController::GetAttackDamage(int idSkill) const {
    const Skill* skill = GameDatabase::Instance().skillConfigManager.GetSkillConfig(idSkill);
    if (!skill || !heroParameter) return 0.f;
    const SkillData data = skill->GetSkillDataByLevel(PlayerPrefManager::GetLevelSkill(skill->ID));
    // Power 40 with 10 from equipment gives 50 normally. A critical roll discards that sum: base
    // damage 100 gives 150, which for a strong skill can be less than the normal hit.
    return Roll(static_cast<float>(data.Power + heroParameter->DamageEquip()));
}

float AbsHeroController::GetAttackDamagePerTick(const Skill& skillConfig) const {
    if (!heroParameter) return 0.f;
    const SkillData data = skillConfig.GetSkillDataByLevel(PlayerPrefManager::GetLevelSkill(skillConfig.ID));
    // Each call rolls anew, so one tick may be critical and the next not.
    return Roll(static_cast<float>(data.PowerPertick + heroParameter->DamageEquip()));
}

std::optional<int> AbsHeroController::SkillIdOfButton(ButtonSkill button) const {
    auto found = mapButtonSkilWithId.find(button);
    if (found == mapButtonSkilWithId.end()) return std::nullopt;
    return found->second;
}

float AbsHeroController::FacingSign() const {
    const float sx = transform().localScale().x;
    return sx > 0.f ? 1.f : (sx < 0.f ? -1.f : 0.f);
}

void AbsHeroController::Face(float sign) {
    // Zero means no direction, so the hero keeps facing as it did.
    if (sign == 0.f) return;
    engine::Vec3 scale = transform().localScale();
    // The size of the scale is replaced, not kept: -1.2 turned right becomes 1.
    scale.x = sign > 0.f ? 1.f : -1.f;
    transform().setLocalScale(scale);
}

float AbsHeroController::ClampX(float x) const {
    const LevelController* level = Level();
    const float left = level ? level->borderL : ArenaBorders::kDefaultLeft;
    const float right = level ? level->borderR : ArenaBorders::kDefaultRight;
    // std::clamp needs its lower bound not above the upper one. With borders given in reverse, say
    // 5 and 3, the upper becomes 5 and the hero is held at x = 5.
    return std::clamp(x, left, std::max(left, right));
}

void AbsHeroController::SetX(float x) {
    engine::Vec3 p = transform().position();
    p.x = ClampX(x);
    transform().setPosition(p);
}

void AbsHeroController::MoveY(float dy) {
    engine::Vec3 p = transform().position();
    p.y += dy;
    transform().setPosition(p);
}

engine::Vec2 AbsHeroController::BoxOffset() const {
    const engine::BoxCollider2D* box = mBoxs.get();
    return box ? box->offset() : engine::Vec2{};
}

engine::Vec2 AbsHeroController::BoxSize() const {
    const engine::BoxCollider2D* box = mBoxs.get();
    // Without a collider the hero counts as a 1 x 1 box centred on its position, so the ground ray
    // is 0.5 long.
    return box ? box->size() : engine::Vec2{1.f, 1.f};
}

engine::RaycastHit2D AbsHeroController::RaycastToGround() const {
    const engine::Vec3 p = transform().position();
    const engine::Vec2 origin = engine::Vec2{p.x, p.y} + BoxOffset();
    // The ray ends at the bottom edge of the box. With the hero at y = 0, offset 1 and height 2,
    // it starts at y = 1 and reaches down to 0.
    return engine::Physics2D::raycast(origin, {0.f, -1.f}, BoxSize().y * 0.5f, groundMask_);
}

void AbsHeroController::LandOn(const engine::RaycastHit2D& hit) {
    const engine::Vec3 p = transform().position();
    const engine::Vec2 offset = BoxOffset();
    // Reverses the ray's geometry: the box centre goes half a height above the hit point, and
    // taking off the offset gives the root's position. Ground at y = 0, height 2 and offset 1 give
    // 0 + 1 - 1 = 0. The depth z is kept.
    transform().setPosition({hit.point.x - offset.x, hit.point.y + BoxSize().y * 0.5f - offset.y, p.z});
    if (auto* pool = engine::SceneSingleton<PoolObjectManager>::find()) pool->SpawnGroundEffect({hit.point.x, hit.point.y, p.z});
}

AbsSkillButtonManager* AbsHeroController::Buttons() const {
    ScenePlayController* scene = engine::SceneSingleton<ScenePlayController>::find();
    return scene ? scene->skillButtonManager.get() : nullptr;
}

LevelController* AbsHeroController::Level() const { return engine::SceneSingleton<LevelController>::find(); }

bool AbsHeroController::IsLevelWon() const {
    const LevelController* level = Level();
    // Without a level nothing counts as won.
    return level && level->CheckWin();
}

void AbsHeroController::ShakeCam() const {
    if (LevelController* level = Level()) level->ShakeCam();
}

bool AbsHeroController::IsPreparingWin() const {
    const LevelController* level = Level();
    return level && level->CheckPrepareWin();
}

void AbsHeroController::ReportDeath() {
    if (deathReported_) return;
    // Set before OnDie, so a call that comes back here while the level handles the death does not
    // report it twice.
    deathReported_ = true;
    OnDie();
}

void AbsHeroController::ReviveDone() { deathReported_ = false; }

void AbsHeroController::OnDie() {
    if (LevelController* level = Level()) level->PlayerDie();
}

void AbsHeroController::OnComboHit() {
    GUIManager* gui = engine::SceneSingleton<GUIManager>::find();
    if (PanelCombo* combo = gui ? gui->panelCombo.get() : nullptr) combo->ShowCombo();
}

std::size_t AbsHeroController::skillCount() const {
    return GameDatabase::Instance().skillConfigManager.GetListSkillByCharacterID(idHero).size();
}

void HeroPaladinController::InitFistOther() {
    // The base call creates and initialises the state machine first; the sound table is not there
    // yet while that runs.
    AbsHeroController::InitFistOther();
    soundController = std::make_unique<SoundPaladinController>();
}

void HeroGuardianController::InitFistOther() {
    AbsHeroController::InitFistOther();
    soundController = std::make_unique<SoundGuardianController>();
}

void HeroDavevaController::InitFistOther() {
    // This branch repeats the base's wiring instead of calling it, since the base would add the
    // close-combat machine next to the ranged one.
    if (stateControllerFactory) {
        AbsHeroStateController& machine = stateControllerFactory(object());
        machine.heroController = this;
        machine.Init();
        stateController = &machine;
    } else {
        AbsHeroController::InitFistOther();
    }
    soundController = std::make_unique<SoundDavevaController>();
}
