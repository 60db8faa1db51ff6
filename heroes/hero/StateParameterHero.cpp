/*
 * Turns control events into flags that the hero's logic can poll. Init clears the flags, registers
 * one listener per event and then requests the first appearance. From then on the listeners write
 * the flags, and GetIdSkillChoose translates a requested slot into a skill id through the owner's
 * button map. The listeners hold a raw pointer to this object, so the destructor removes them.
 */
#include "heroes/hero/StateParameterHero.h"

#include "foundation/core/events/EventDispatcher.h"
#include "heroes/hero/AbsHeroController.h"

#include <algorithm>
#include <utility>

namespace {

// One row ties an event to the flag it writes and the value it writes there.
struct FlagEvent {
    EventID id;
    bool StateParameterHero::*flag;
    bool value;
};

// Only left and right have a release event. Jump, dash, attack and revive are just set here and
// stay set until other code clears them.
constexpr FlagEvent kFlagEvents[] = {
    {EventID::GO_LEFT_DOWN, &StateParameterHero::isGoLeft, true},
    {EventID::GO_LEFT_UP, &StateParameterHero::isGoLeft, false},
    {EventID::GO_RIGHT_DOWN, &StateParameterHero::isGoRight, true},
    {EventID::GO_RIGHT_UP, &StateParameterHero::isGoRight, false},
    {EventID::JUMP_DOWN, &StateParameterHero::isJump, true},
    {EventID::DASH_DOWN, &StateParameterHero::isDash, true},
    {EventID::ATTACK_NORMAL_DOWN, &StateParameterHero::isAttackNormal, true},
    {EventID::REVIVE_HERO, &StateParameterHero::isRevive, true},
};

constexpr std::pair<EventID, int> kSkillEvents[] = {
    {EventID::SKILL_1, 0}, {EventID::SKILL_2, 1}, {EventID::SKILL_3, 2}, {EventID::SKILL_4, 3}};

constexpr ButtonSkill kSkillSlots[] = {ButtonSkill::SLOT_SKILL_1, ButtonSkill::SLOT_SKILL_2,
                                       ButtonSkill::SLOT_SKILL_3, ButtonSkill::SLOT_SKILL_4};

} // namespace

StateParameterHero::~StateParameterHero() { RemoveListeners(); }

void StateParameterHero::Init(AbsHeroController& owner) {
    owner_ = &owner;
    // At least four elements, one for each skill event: two skills still give 4, six give 6.
    InitParameterState(std::max<int>(4, static_cast<int>(owner.skillCount())));
    InitListener(owner);
    // Must come after InitParameterState, which clears isRevive.
    isRevive = true;
}

void StateParameterHero::InitParameterState(int skillCount) {
    isImmortal = isRevive = isAttackNormal = isJump = isDash = isDie = isGoLeft = isGoRight = false;
    isAttackExtras.assign(static_cast<std::size_t>(std::max(0, skillCount)), false);
}

void StateParameterHero::InitListener(AbsHeroController&) {
    // Lets this be called again without registering the same listeners twice.
    RemoveListeners();
    EventDispatcher& events = EventDispatcher::Instance();
    for (const FlagEvent& e : kFlagEvents) {
        events.RegisterListener(e.id, this, [this, e](const std::any&) { this->*e.flag = e.value; });
    }
    for (auto [id, index] : kSkillEvents) {
        // Copied by name: clang before 16 cannot capture a structured binding itself.
        events.RegisterListener(id, this, [this, slot = index](const std::any&) {
            // InitParameterState can be called with fewer than four skills, so a slot may have no
            // element.
            if (static_cast<std::size_t>(slot) < isAttackExtras.size()) isAttackExtras[slot] = true;
        });
    }
    listening_ = true;
}

void StateParameterHero::RemoveListeners() {
    // The dispatcher may already be gone when the destructor runs.
    if (!listening_ || !EventDispatcher::HasInstance()) return;
    EventDispatcher& events = EventDispatcher::Instance();
    for (const FlagEvent& e : kFlagEvents) events.RemoveListener(e.id, this);
    for (auto [id, index] : kSkillEvents) events.RemoveListener(id, this);
    listening_ = false;
}

bool StateParameterHero::IsAttackBySkill() const {
    return std::find(isAttackExtras.begin(), isAttackExtras.end(), true) != isAttackExtras.end();
}

// Takes the first set flag: {false, false, true, false} stops at k = 2 and looks up SLOT_SKILL_3.
// Only the four button slots are searched, whereas IsAttackBySkill looks at all elements. With
// nothing found, k returns to 0.
int StateParameterHero::GetIdSkillChoose() const {
    std::size_t k = 0;
    while (k < isAttackExtras.size() && k < std::size(kSkillSlots) && !isAttackExtras[k]) ++k;
    if (k >= std::size(kSkillSlots) || k >= isAttackExtras.size()) k = 0;
    if (!owner_) return 0;
    auto found = owner_->mapButtonSkilWithId.find(kSkillSlots[k]);
    return found == owner_->mapButtonSkilWithId.end() ? 0 : found->second;
}

// Drops all requests, including those that arrived while the skill was running.
void StateParameterHero::FinishSkill() { std::fill(isAttackExtras.begin(), isAttackExtras.end(), false); }
