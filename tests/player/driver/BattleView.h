#pragma once

#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace test_player {

// The panel in front of the battle, the one a player would answer.
enum class Panel { None, Pause, Revive, GameOver, CardPick, Victory, EndlessResult };
std::string_view PanelName(Panel panel);

struct FighterView {
    // The fighter's identity from one view to the next (never dereferenced).
    const void* who = nullptr;
    engine::Vec3 position{};
    int hp = 0;
    int hpMax = 0;
};

// What a player sees of the battle at one moment: the hero, the enemies of the wave in play,
// the wave counts and the panel shown. Read from the battle's own objects, never changed.
struct BattleView {
    bool hasHero = false;
    FighterView hero;
    bool heroDead = false;
    // +1 when the hero faces right.
    int heroFacing = 1;
    std::vector<FighterView> enemies;
    Panel panel = Panel::None;
    // Waves started, and the level's waves (0 in the endless mode, which has no end).
    int wavesStarted = 0;
    int waves = 0;
    // The endless mode's wave counter (0 in a story level).
    int endlessWave = 0;
    // The wave in play: whether its fight began (the hero reached it), its kills and size.
    bool waveActive = false;
    int waveKilled = 0;
    int waveEnemies = 0;
    float waveX = 0.f;
    float borderLeft = 0.f;
    float borderRight = 0.f;
    bool ending = false;
    bool won = false;

    // The live enemy nearest the hero along x, or null.
    const FighterView* nearestEnemy() const;
};

// The battle scene on screen now; an empty view when no battle is loaded.
BattleView Look();

} // namespace test_player
