/*
 * Drives the preview from two sides: hero and skin events load a skeleton and start its entrance,
 * while taps and the named poses go through PlayAnim. Both use track 0, so a new animation
 * replaces the running one, and both queue the idle loop behind a one-shot. Init has to come
 * first, as it finds the graphic and sets the animation names.
 */
#include "hero_screens/heroes/AniHeroDemo.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/SkeletonGraphic.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/data/GameDatabase.h"
#include "hero_screens/upgrade/UpgradeController.h"
#include "heroes/hero/HeroParameter.h"

namespace {

constexpr std::string_view kIntro = "intro";

} // namespace

void AniHeroDemo::Init(UpgradeController& hub) {
    upgradeController = &hub;
    aniHero = getComponent<engine::ui::SkeletonGraphic>();
    idleHero = "idle";
    skillNormal1 = "attack1";
    skillNormal2 = "attack2";
    skillNormal3 = "attack3";
    win = "win";
    if (EventMainMenuManager* menu = EventMainMenuManager::instance()) {
        listening_.on(*menu, menu->OnChangeHeroSelect, this, &AniHeroDemo::OnChangeHeroSelect);
        listening_.on(*menu, menu->OnSelectedSkin, this, &AniHeroDemo::OnSelectedSkin);
    }
}

void AniHeroDemo::start() {
    if (engine::ui::Button* tap = buttonHero.get()) tap->onClick.add(this, &AniHeroDemo::OnClickHero);
}

void AniHeroDemo::PlayAnim(std::string_view name, bool isLoop) {
    engine::ui::SkeletonGraphic* graphic = aniHero.get();
    if (!graphic || name == stringCurrentAni) return;
    // Clearing a track leaves the bones where the last animation put them, so the setup pose is
    // restored first.
    graphic->skeleton().setToSetupPose();
    graphic->state().clearTrack(0);
    graphic->state().setAnimation(0, name, isLoop);
    if (isLoop) {
        stringCurrentAni = std::string(name);
    } else {
        // With no name remembered, the same attack can be played again at once, and Idle can cut
        // it short.
        stringCurrentAni.clear();
        graphic->state().addAnimation(0, idleHero, true, 0.f);
    }
}

void AniHeroDemo::Idle() { PlayAnim(idleHero, true); }
void AniHeroDemo::SkillNormal1() { PlayAnim(skillNormal1, false); }
void AniHeroDemo::SkillNormal2() { PlayAnim(skillNormal2, false); }
void AniHeroDemo::SkillNormal3() { PlayAnim(skillNormal3, false); }
void AniHeroDemo::Win() { PlayAnim(win, false); }

void AniHeroDemo::OnClickHero() {
    // The upper bound is exclusive: 0 to 2 pick an attack and 3 does nothing.
    switch (engine::Random::range(0, 4)) {
    case 0: SkillNormal1(); break;
    case 1: SkillNormal2(); break;
    case 2: SkillNormal3(); break;
    default: break;
    }
}

void AniHeroDemo::OnChangeHeroSelect(int idHero) {
    // Stored before any check, so that OnSelectedSkin can replay the change for this hero.
    idHeroSelected = idHero;
    engine::ui::SkeletonGraphic* graphic = aniHero.get();
    const Character* hero = GameDatabase::Instance().characterConfigManager.GetCharacterConfig(idHero);
    const Skin* skin = hero ? ReadHeroSkin(*hero) : nullptr;
    if (!graphic || !skin) return;
    // The new skeleton goes in first, because the animation names are looked up in its data.
    graphic->setSkeletonData(skin->aniDataAsset);
    graphic->state().setAnimation(0, kIntro, false);
    graphic->state().addAnimation(0, idleHero, true, 0.f);
}

void AniHeroDemo::OnSelectedSkin() { OnChangeHeroSelect(idHeroSelected); }
