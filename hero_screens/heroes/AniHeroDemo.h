#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listening.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace engine::ui {
class Button;
class SkeletonGraphic;
} // namespace engine::ui

class UpgradeController;

// The viewed hero's animated preview in its worn skin: the entrance on every hero or skin
// change (a saved skin that is unknown or another hero's shows the hero's default skin, as in
// the battle), a random attack on a tap, the win pose after an upgrade, idle in between.
class AniHeroDemo : public engine::Component {
public:
    int idHeroSelected = 0;
    engine::Ref<engine::ui::SkeletonGraphic> aniHero;
    engine::Ref<UpgradeController> upgradeController;
    engine::Ref<engine::ui::Button> buttonHero;
    // The looping animation in play; empty after a one-shot.
    std::string stringCurrentAni;
    std::string idleHero, skillNormal1, skillNormal2, skillNormal3, win;

    void Init(UpgradeController& hub);
    // A looping name becomes the current one and is not restarted; a one-shot returns to idle.
    virtual void PlayAnim(std::string_view name, bool isLoop);
    virtual void Idle();
    virtual void SkillNormal1();
    virtual void SkillNormal2();
    virtual void SkillNormal3();
    virtual void Win();
    // One of the three attacks, or nothing for a quarter of the taps.
    void OnClickHero();
    void OnChangeHeroSelect(int idHero);
    void OnSelectedSkin();

    void start() override;

private:
    engine::Listening listening_;
};
