#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Object;
class SkeletonAnimation;
class Transform;
} // namespace engine
class AbsEnemyController;
class AbsHealthBar;

// How an enemy shows: its skeleton, the facing transform (x scale +1 faces right), the shot
// points, where damage numbers rise, the health bar and the colour flashes.
class InterfaceEnemyController final : public engine::Component {
public:
    static constexpr float kFlashTime = 0.2f;

    engine::Ref<engine::SkeletonAnimation> skelAnimation;
    engine::Object* tranSpider = nullptr;
    std::vector<engine::Object*> positionAttack;
    engine::Object* positionTextDamage = nullptr;
    engine::Ref<AbsHealthBar> healthBar;
    bool isInit = false;
    bool isInitFirst = false;
    AbsEnemyController* enemycontroller = nullptr;

    engine::SkeletonAnimation* SkelAnimation() const { return skelAnimation.get(); }
    // The facing transform; the root's when the template names none.
    engine::Transform& TransSpider() const;
    const std::vector<engine::Object*>& PositionAttack() const { return positionAttack; }

    void InitFirst(AbsEnemyController& controller);
    // Every spawn: the bar hidden and the look of a fresh enemy (no flash, full tint, the
    // animation at normal speed), whatever the last life left.
    void Init();
    void TakeDamage(float currentHp, float maxHp);
    void DisplayDamageText(int damage, bool isCritical);
    void DisplayEnemyDamaged();
    // The flash colour added over the skeleton (black adds nothing).
    void ChangeColorEnemy(engine::Color color);
    // The tint and transparency.
    void FadeEnemy(engine::Color color);

private:
    engine::Routine IETakeDamage();
};
