/*
 * Takes a snapshot of the running battle by finding the live scene objects and copying their
 * values into a plain view. The panel, the hero and the level are looked up independently, so a
 * view can be partly filled while a scene is still loading, and whatever is not found keeps its
 * default. Enemies come only from the current wave.
 */
#include "tests/player/driver/BattleView.h"

#include "battle/scene/ScenePlayController.h"
#include "battle/ui/GUIManager.h"
#include "battle/ui/end/PanelComplete.h"
#include "battle/ui/end/PanelContinue.h"
#include "battle/ui/end/PanelFinishEndless.h"
#include "battle/ui/end/PanelGameOver.h"
#include "battle/ui/end/PanelRewardEndgame.h"
#include "battle/ui/pause/PanelPause.h"
#include "battle/world/EndlessWaveController.h"
#include "battle/world/LevelController.h"
#include "battle/world/WaveController.h"
#include "engine/core/Object.h"
#include "engine/core/SceneSingleton.h"
#include "enemies/core/AbsEnemyController.h"
#include "heroes/hero/AbsHeroController.h"

#include <cmath>

namespace test_player {
namespace {

// An unset reference counts as not shown, so panels that a scene lacks need no separate check.
template <typename T>
bool Shown(const engine::Ref<T>& panel) {
    return panel && panel->object().activeInHierarchy();
}

Panel PanelOf(const GUIManager& gui) {
    // The end panels first: the pause panel cannot open over them.
    if (Shown(gui.panelContinue)) return Panel::Revive;
    // The first match wins, so the order of these lines decides the answer when several panels are
    // active: with both revive and game over showing, the result is Revive.
    if (Shown(gui.panelGameOver)) return Panel::GameOver;
    if (Shown(gui.panelRewardEndgame)) return Panel::CardPick;
    if (Shown(gui.panelComplete)) return Panel::Victory;
    if (Shown(gui.panelFinishEndless)) return Panel::EndlessResult;
    if (Shown(gui.panelPause)) return Panel::Pause;
    return Panel::None;
}

} // namespace

std::string_view PanelName(Panel panel) {
    switch (panel) {
    case Panel::None: return "none";
    case Panel::Pause: return "pause";
    case Panel::Revive: return "revive";
    case Panel::GameOver: return "game over";
    case Panel::CardPick: return "card pick";
    case Panel::Victory: return "victory";
    case Panel::EndlessResult: return "endless result";
    }
    // Reached only by a value outside the enumerators. With no default case in the switch,
    // compilers can warn when a new panel is left unnamed.
    return "?";
}

const FighterView* BattleView::nearestEnemy() const {
    const FighterView* best = nullptr;
    for (const FighterView& e : enemies) {
        // Only x counts, and the strict comparison keeps the earlier enemy on a tie: with the hero
        // at 0 and enemies at -3 and 3, the first listed wins. The result points into enemies, so
        // it lasts only as long as that vector is unchanged.
        if (!best || std::abs(e.position.x - hero.position.x) < std::abs(best->position.x - hero.position.x)) best = &e;
    }
    return best;
}

BattleView Look() {
    BattleView view;
    if (GUIManager* gui = engine::SceneSingleton<GUIManager>::find()) view.panel = PanelOf(*gui);
    ScenePlayController* scene = engine::SceneSingleton<ScenePlayController>::find();
    if (scene && scene->heroController) {
        IHeroController& hero = *scene->heroController;
        view.hasHero = true;
        view.hero.position = hero.mTrans().position();
        view.heroFacing = hero.mTrans().localScale().x < 0.f ? -1 : 1;
        view.hero.hpMax = hero.HpMax();
        // Current health is read only from this hero type once its parameters exist. Until then hp
        // stays 0 beside a filled hpMax, so death has to be read from heroDead.
        if (auto* full = dynamic_cast<AbsHeroController*>(&hero); full && full->heroParameter) {
            view.hero.hp = full->heroParameter->Hp;
            view.heroDead = full->stateHeroParameter && full->stateHeroParameter->isDie;
        }
    }
    LevelController* level = engine::SceneSingleton<LevelController>::find();
    // Without a level the hero and panel found so far are still returned, with the wave fields at
    // their defaults.
    if (!level) return view;
    view.wavesStarted = level->indexWave;
    view.waves = level->gameMode == GameMode::ENDLESS ? 0 : static_cast<int>(level->levelConfig.listWave.size());
    if (auto* endless = dynamic_cast<EndlessWaveController*>(level)) view.endlessWave = endless->GetLevel();
    view.borderLeft = level->borderL;
    view.borderRight = level->borderR;
    view.ending = level->IsEnding();
    // Counts as won from the preparation of the win onwards, not only once it is complete.
    view.won = level->isPrepareWin || level->isWin;
    if (WaveController* wave = level->currentWave.get()) {
        view.waveActive = wave->isActive;
        view.waveKilled = wave->numberKilledEnemy;
        view.waveEnemies = wave->EnemyCount();
        view.waveX = wave->transform().position().x;
        for (const auto& ref : wave->listEnemy) {
            IEnemyController* enemy = ref.get();
            // Inactive enemies are skipped, so the list can be shorter than waveEnemies.
            if (!enemy || !enemy->object().activeInHierarchy()) continue;
            FighterView seen;
            seen.who = enemy;
            seen.position = enemy->mTrans().position();
            // An enemy of another type, or one without parameters yet, is still listed with its
            // position but with zero health values.
            if (auto* full = dynamic_cast<AbsEnemyController*>(enemy); full && full->enemyParameter) {
                seen.hp = full->enemyParameter->HpCurrent;
                seen.hpMax = full->enemyParameter->HpMax();
            }
            view.enemies.push_back(seen);
        }
    }
    return view;
}

} // namespace test_player
