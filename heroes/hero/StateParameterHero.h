#pragma once

#include <vector>

class AbsHeroController;

// The hero's input and state flags: the control events set them, the actions clear them when a
// move is done, the state machine's decisions read them once per physics step. Enemies read
// isDie to stop chasing a fallen hero.
class StateParameterHero {
public:
    bool isDie = false;
    bool isGoLeft = false;
    bool isGoRight = false;
    bool isJump = false;
    bool isDash = false;
    bool isAttackNormal = false;
    // Element k: the skill of slot k+1 is requested.
    std::vector<bool> isAttackExtras;
    // Hits are ignored (a skill is being cast).
    bool isImmortal = false;
    // A revive is requested or running.
    bool isRevive = false;

    StateParameterHero() = default;
    StateParameterHero(const StateParameterHero&) = delete;
    StateParameterHero& operator=(const StateParameterHero&) = delete;
    virtual ~StateParameterHero();

    // Clears the flags, listens to the control events and marks the battle's first appearance.
    virtual void Init(AbsHeroController& owner);
    // skillCount: the number of skills the hero has (the length of isAttackExtras).
    void InitParameterState(int skillCount = 4);
    virtual void InitListener(AbsHeroController& owner);

    void ResetAttackNormalDown() { isAttackNormal = false; }
    bool IsAttacking() const { return isAttackNormal || IsAttackBySkill(); }
    bool IsAttackBySkill() const;
    // The requested skill's id (lowest slot first), or slot 1's skill when none is requested;
    // 0 when the slot holds no skill.
    int GetIdSkillChoose() const;
    void FinishSkill();

private:
    void RemoveListeners();
    AbsHeroController* owner_ = nullptr;
    bool listening_ = false;
};
