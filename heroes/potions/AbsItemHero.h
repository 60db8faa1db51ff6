#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/core/events/EventEnums.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/enums/SoundEnums.h"

#include <any>

class AbsHeroController;

// One of the hero's potions, drunk when its button posts its event: one potion less in the
// profile, a daily-quest step, the effect object on the hero, its sound, and its effect. The
// timed ones raise a stat for `duration` seconds of game time (a pause holds them), report
// their progress to the HUD every 0.1 s and take away exactly what they added. The button's
// cool-down is longer than the effect, so one kind never runs twice; posted again meanwhile,
// its bonus adds up and the clock restarts, and both come off together at its end.
class AbsItemHero : public engine::Component {
public:
    float timeStart = 0.f; // game time when the effect began
    float duration = 0.f;  // seconds
    AbsHeroController* heroController = nullptr;

    // Keeps the owner and listens for the potion's event.
    virtual void InitFirst(AbsHeroController& hero);
    virtual void StartState();
    virtual void OnStartCountDown() = 0;
    virtual engine::Routine WaitToEndCountDown() = 0;
    virtual void OnEndCountDown() = 0;

    virtual EventID eventId() const = 0;
    virtual ITEM_TYPE itemType() const = 0;
    virtual TYPE_SOUND sound() const = 0;

    void onDestroy() override;

protected:
    // Shows the potion's effect on the hero and takes one potion from the profile.
    void Consume();

private:
    void OnEvent(const std::any&);
    bool listening_ = false;
};

// Heals 30 % of the maximum health at once.
class HpItemHero final : public AbsItemHero {
public:
    void OnStartCountDown() override;
    engine::Routine WaitToEndCountDown() override;
    void OnEndCountDown() override {}
    EventID eventId() const override { return EventID::ITEM_HP; }
    ITEM_TYPE itemType() const override { return ITEM_TYPE::HP; }
    TYPE_SOUND sound() const override { return TYPE_SOUND::ITEM_HP; }
};

// The timed potions: a bonus of half a stat for ten seconds.
class TimedItemHero : public AbsItemHero {
public:
    engine::Routine WaitToEndCountDown() override;

protected:
    // The HUD's progress signal, raised with (elapsed, duration).
    virtual void Report(float elapsed) = 0;
};

class AttackItemHero final : public TimedItemHero {
public:
    int damageBonus = 0;

    void OnStartCountDown() override;
    void OnEndCountDown() override;
    EventID eventId() const override { return EventID::ITEM_ATTACK; }
    ITEM_TYPE itemType() const override { return ITEM_TYPE::ATTACK; }
    TYPE_SOUND sound() const override { return TYPE_SOUND::ITEM_ATTACK; }

protected:
    void Report(float elapsed) override;
};

class DefenseItemHero final : public TimedItemHero {
public:
    int defenseBonus = 0;

    void OnStartCountDown() override;
    void OnEndCountDown() override;
    EventID eventId() const override { return EventID::ITEM_DEFENSE; }
    ITEM_TYPE itemType() const override { return ITEM_TYPE::DEFENSE; }
    TYPE_SOUND sound() const override { return TYPE_SOUND::ITEM_DEFENSE; }

protected:
    void Report(float elapsed) override;
};

// The hero's potions: adds the three to the hero's object, health first, and sets them up
// with the hero when the object wakes.
class AbsHeroItemController final : public engine::Component {
public:
    engine::Ref<HpItemHero> hpItem;
    engine::Ref<AttackItemHero> attackItem;
    engine::Ref<DefenseItemHero> defenseItem;

    void InitFirst(AbsHeroController& hero);
    void awake() override;
};
