#pragma once

#include "enemies/core/AbsEnemyController.h"
#include "enemies/fsm/AbsEnemyStateController.h"
#include "enemies/fsm/EnemyActions.h"
#include "engine/core/Component.h"

#include <string>

namespace engine {
class Object;
class SkeletonAnimation;
} // namespace engine

// The archer skeleton fires volleys of curved arrows. Its arms and bow turn up to aim while
// it attacks, and the arrow it holds on the bow vanishes at the shot until the attack ends.
class ArcherSkeletonController final : public AbsEnemyController {
public:
    static constexpr float kRotateTime = 0.4f;

    engine::Object* go_FireArrow = nullptr;    // the arrow held on the bow between shots
    engine::Object* rotateTransform = nullptr; // turns to aim: the arms and the bow
    engine::Vec3 angleAttack{0.f, 0.f, 25.f};  // local Euler angles while attacking
    engine::Vec3 angleNormal{};                // and otherwise

    void InitFistOther() override;
    void SetStateFireArrow(bool enable);
    void RotateToAttack();
    void RotateToNormal();

private:
    void RotateTo(engine::Vec3 angles);
};

class ArcherSkeletonStateController final : public AbsEnemyStateController {
public:
    void InitAction() override;
};

class AttackArcherAction final : public AbsEnemyAction {
public:
    ArcherSkeletonController* archerController = nullptr;
    std::string animationName = "attack";

    void Init(StateControllerFsm& controller) override;
    void StartAction(StateControllerFsm& controller) override;
    void EndAction(StateControllerFsm& controller) override;
    void OnHandlerEventAttack(engine::TrackEntry& entry, const engine::Event& event);
    void HandleCompleteAttack(engine::TrackEntry& entry);
};

// Poses the archer's skeleton after its animation: the "aim" bone turns with
// rotateTransform, and the held arrow's bones show only while go_FireArrow is active.
class ArcherBowRig final : public engine::Component {
public:
    std::string aimBone = "aim";
    std::string arrowBones[2] = {"arrow", "arrowTip"};

    void Bind(engine::SkeletonAnimation& skeleton, engine::Object& rotate, engine::Object& fireArrow);
    void onDestroy() override;

private:
    void Pose(engine::SkeletonAnimation& skeleton);

    engine::Ref<engine::SkeletonAnimation> skeleton_;
    engine::Object* rotate_ = nullptr;
    engine::Object* fireArrow_ = nullptr;
};
