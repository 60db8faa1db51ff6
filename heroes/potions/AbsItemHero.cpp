/*
 * Runs a potion from its button event to the end of its effect. The event leads to StartState,
 * which records the quest step, lets the subclass apply its effect in OnStartCountDown, starts the
 * waiting routine and plays the sound. When the routine finishes it calls OnEndCountDown, where
 * the timed potions take their bonus back. AbsHeroItemController puts the three potions on the
 * hero and connects them to it.
 */
#include "heroes/potions/AbsItemHero.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/events/EventDispatcher.h"
#include "foundation/core/events/EventInGameManager.h"
#include "foundation/core/events/IDailyQuestSink.h"
#include "foundation/core/helpers/Yielders.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "heroes/hero/AbsHeroController.h"
#include "heroes/hero/InterfaceHeroController.h"

void AbsItemHero::InitFirst(AbsHeroController& hero) {
    heroController = &hero;
    // A second call may change the owner but must not register the event again.
    if (listening_) return;
    listening_ = true;
    EventDispatcher::Instance().RegisterListener(eventId(), this, &AbsItemHero::OnEvent);
}

void AbsItemHero::onDestroy() {
    if (listening_ && EventDispatcher::HasInstance())
        EventDispatcher::Instance().RemoveListener(eventId(), this, &AbsItemHero::OnEvent);
    listening_ = false;
}

void AbsItemHero::OnEvent(const std::any&) { StartState(); }

void AbsItemHero::StartState() {
    // The subclass steps and Consume use these pointers without testing them, so they depend on
    // this check.
    if (!heroController || !heroController->heroParameter) return;
    IDailyQuestSink::Current().UpdateQuestDaily(TYPE_DAILY_QUEST::USING_ITEM, 1);
    // Has to run before the routine starts, because it sets the duration that the routine reads.
    OnStartCountDown();
    startRoutine(WaitToEndCountDown());
    AudioAssistant::Shot(sound());
}

void AbsItemHero::Consume() {
    if (InterfaceHeroController* look = heroController->interfaceController.get()) look->ActiveEffect(itemType());
    if (DataController* data = DataController::Instance()) data->UserProfile().UpdateItem(itemType(), -1);
}

void HpItemHero::OnStartCountDown() {
    HeroParameter& stats = *heroController->heroParameter;
    stats.AddHp(static_cast<int>(static_cast<float>(stats.HpMax) * GameConst::Item::HP_POTION));
    duration = 0.f;
    Consume();
}

engine::Routine HpItemHero::WaitToEndCountDown() {
    // Healing is already done; the routine only waits a frame to follow the same start and end
    // path as the timed potions.
    co_await engine::Wait::nextFrame();
    OnEndCountDown();
}

// timeStart is a shared member, so a second drink also moves the end of a routine still running.
// With Damage 100 and a factor of 0.5, two drinks add 50 each, and the two routines then take off
// 50 each, leaving 0.
engine::Routine TimedItemHero::WaitToEndCountDown() {
    timeStart = engine::Time::time();
    const float length = duration;
    while (engine::Time::time() - timeStart < length) {
        co_await Yielders::Get(0.1f);
        // Comes after the wait, so the last report has an elapsed time at or beyond the duration.
        Report(engine::Time::time() - timeStart);
    }
    OnEndCountDown();
}

namespace {

// Adds factor x the stat to its bonus and returns what was added.
int RaiseBonus(int stat, float factor, int& bonus) {
    // The fraction is cut off: a stat of 25 with a factor of 0.5 adds 12. Returning the rounded
    // number lets the end step subtract exactly that.
    const int added = static_cast<int>(static_cast<float>(stat) * factor);
    bonus += added;
    return added;
}

} // namespace

void AttackItemHero::OnStartCountDown() {
    HeroParameter& stats = *heroController->heroParameter;
    // Computed from Damage, which excludes DamageBonus, so a repeated drink does not compound.
    damageBonus = RaiseBonus(stats.Damage, GameConst::Item::POWER_UP_FACTOR, stats.DamageBonus);
    duration = GameConst::Item::DURATION_POWER_UP;
    Consume();
}

void AttackItemHero::OnEndCountDown() { heroController->heroParameter->DamageBonus -= damageBonus; }

void AttackItemHero::Report(float elapsed) { EventInGameManager::Instance().OnItemAttackChange(elapsed, duration); }

void DefenseItemHero::OnStartCountDown() {
    HeroParameter& stats = *heroController->heroParameter;
    defenseBonus = RaiseBonus(stats.Defense, GameConst::Item::ARMOR_UP_FACTOR, stats.DefenseBonus);
    duration = GameConst::Item::DURATION_ARMOR_UP;
    Consume();
}

void DefenseItemHero::OnEndCountDown() { heroController->heroParameter->DefenseBonus -= defenseBonus; }

void DefenseItemHero::Report(float elapsed) { EventInGameManager::Instance().OnItemDefenseChange(elapsed, duration); }

// The three references must be set before InitFirst, which walks them. Without an
// AbsHeroController on the object, the potions are not connected here and do not listen yet.
void AbsHeroItemController::awake() {
    engine::Object& hero = object();
    hpItem = &hero.addComponent<HpItemHero>();
    attackItem = &hero.addComponent<AttackItemHero>();
    defenseItem = &hero.addComponent<DefenseItemHero>();
    if (AbsHeroController* owner = hero.getComponent<AbsHeroController>()) InitFirst(*owner);
}

void AbsHeroItemController::InitFirst(AbsHeroController& hero) {
    for (AbsItemHero* item : {static_cast<AbsItemHero*>(hpItem.get()), static_cast<AbsItemHero*>(attackItem.get()),
                              static_cast<AbsItemHero*>(defenseItem.get())})
        if (item) item->InitFirst(hero);
}
