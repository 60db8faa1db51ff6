#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/BattleEnums.h"

#include <string>

namespace engine::ui {
class Text;
}
struct LevelConfig;

// The level panel of the HUD: stage and difficulty, wave, enemies killed, gold and the play
// clock. The clock counts whole seconds of game time, so it stops while the battle is paused.
class PanelLevelDetail final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> textLevelDetail;
    engine::Ref<engine::ui::Text> textWave;
    engine::Ref<engine::ui::Text> textTime;
    engine::Ref<engine::ui::Text> textEnemyCounting;
    // May be absent.
    engine::Ref<engine::ui::Text> textCoinReward;
    // None in the endless mode.
    const LevelConfig* levelConfig = nullptr;
    LEVEL_DIFFICULT diff = LEVEL_DIFFICULT::NORMAL;
    int i_timePlay = 0;
    bool isCounting = false;
    float tempCounter = 0.f;
    std::string enemyCountingFormat = "<color=white>Killed</color>\n{0}/{1}";
    std::string coinCollectFormat = "x{0}";

    // "Stage 2-3 HARD" for level 13 on HARD; starts the clock from 0.
    void InitDetail(const LevelConfig* config, LEVEL_DIFFICULT difficult);
    // "Wave 2/5", or "Wave 2" without a level configuration.
    void InitWave(int waveID);
    void UpdateEnemyKilled(int enemyKill, int totalEnemy);
    void UpdateCoin(int coin);
    // Counts the gold text from start to end over 1 s.
    void UpdateCoinWithAnim(int start, int end);
    void StartCounting() { isCounting = true; }
    void ContinueCounting() { isCounting = true; }
    void StopCouting() { isCounting = false; }
    int GetTimePlay() const { return i_timePlay; }

    // "mm:ss", minutes unbounded: 599 -> "09:59", 7385 -> "123:05".
    static std::string TimeText(int seconds);
    // "Stage 2-3 HARD".
    static std::string StageText(int level, LEVEL_DIFFICULT difficult);

    void update() override;
};
