/*
 * Runs a battle of waves without a last one. IncreaseLevel raises diff, has GetListLevel draw a
 * story wave at random into waveClone, and spawns it. NextWave pays for the cleared wave and,
 * after a pause, calls IncreaseLevel again. The reward, the enemies' level and the group of story
 * levels all follow diff, so the payment has to come before the raise.
 */
#include "battle/world/EndlessWaveController.h"

#include "battle/scene/ScenePlayController.h"
#include "battle/ui/GUIManager.h"
#include "battle/ui/hud/PanelLevelDetail.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/services/GameAnalytics.h"

#include <algorithm>

namespace Endless = GameConst::EndlessConfig;

int EndlessWaveController::GetRewardLevel(int wave) {
    if (wave < Endless::LEVEL_STOP) return Endless::START_COIN + Endless::STEP_COIn * (wave - 1);
    if (wave < Endless::LEVEL_MAX) return Endless::COIN_STOP;
    return Endless::COIN_MAX;
}

float EndlessWaveController::SpeedBonus(int diff_) {
    return std::clamp(1.f + Endless::speedStep * static_cast<float>(diff_), 1.f, Endless::maxSpeed);
}

// With four levels per group, counter values 1 to 4 give group 0, 5 to 8 give group 1, and
// everything from 37 on stays in group 9.
int EndlessWaveController::GroupOf(int diff_, int levelsPerGroup) {
    if (levelsPerGroup <= 0) return 0;
    return std::clamp((diff_ - 1) / levelsPerGroup, 0, 9);
}

void EndlessWaveController::Init(ScenePlayController& scene) {
    sceneController = &scene;
    // OpenDeathPanel reads this to end with the endless result instead of the game-over panel.
    gameMode = GameMode::ENDLESS;
    // No story level is set up, but the fighters need ground under them: the first zone's.
    PlaceBackground(0);
    IncreaseLevel();
    if (PanelLevelDetail* panel = LevelPanel()) panel->StartCounting();
    GameAnalytics::LogPlayEndless();
}

std::vector<std::string> EndlessWaveController::GetStoneNextEnemy() { return {}; }

// The bonus comes from diff before the raise: the first wave is fought with diff at 2 but with the
// speed bonus of 1.
void EndlessWaveController::IncreaseLevel() {
    const float bonus = SpeedBonus(diff);
    speedAttackBonus = bonus;
    speedMoveBonus = bonus;
    bonusLevel = 0;
    ++diff;
    GetListLevel();
    SpawnWave(waveClone);
}

void EndlessWaveController::FillPool() {
    listWaveData.clear();
    const LevelConfigManager& levels = GameDatabase::Instance().levelConfigManager;
    for (int i = 0; i < numberLevelPerGroup; ++i) {
        // Takes the same place in each run of ten levels: group 0 reads levels 1, 11, 21 and 31,
        // group 9 reads 10, 20, 30 and 40.
        const LevelConfig& config = levels.GetLevelConfig(i * 10 + group + 1);
        engine::Log::info(config.name);
        listWaveData.insert(listWaveData.end(), config.listWave.begin(), config.listWave.end());
    }
}

void EndlessWaveController::GetListLevel() {
    group = GroupOf(diff, numberLevelPerGroup);
    if (group != lastGroup) {
        FillPool();
        lastGroup = group;
    }
    // The last group never changes again: its waves come round once more instead of running dry.
    if (listWaveData.empty()) FillPool();
    if (listWaveData.empty()) {
        engine::Log::error("endless: no story waves to draw from");
        return;
    }
    const int pick = engine::Random::range(0, static_cast<int>(listWaveData.size()));
    result = listWaveData[static_cast<std::size_t>(pick)];
    // A drawn wave leaves the pool, so the same entry cannot come again before a refill.
    listWaveData.erase(listWaveData.begin() + pick);
    // The id starts at 1, since diff is already 2 for the first wave, so WaveRoutine's wait for id
    // 0 never applies here.
    waveClone = WaveData(diff - 1, {}, result.length, result.borderL, result.borderR, result.healthScale,
                         result.delay, result.listEnemyData);
    waveClone.isEndless = true;
    for (EnemyData& enemy : waveClone.listEnemyData) enemy.level = diff;
}

void EndlessWaveController::NextWave() {
    Notify(GameString::CLEAR);
    const int reward = GetRewardLevel(diff);
    if (DataController* data = DataController::Instance()) {
        const DataResource& looks = GameDatabase::Instance().dataResource;
        data->SpawnCurrencyToCounter(REWARD::GOLD, looks.GetRewardIcon(REWARD::GOLD), looks.GetFxIconReward(REWARD::GOLD),
                                     {}, reward);
    }
    if (PanelLevelDetail* panel = LevelPanel()) panel->UpdateCoinWithAnim(numberCoinCollect, numberCoinCollect + reward);
    numberCoinCollect += reward;
    startRoutine(NextWaveRoutine());
}

engine::Routine EndlessWaveController::NextWaveRoutine() {
    co_await engine::Wait::seconds(kNextWaveWait);
    IncreaseLevel();
}
