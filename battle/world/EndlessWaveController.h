#pragma once

#include "battle/world/LevelController.h"

#include <vector>

// The endless mode's level: one random wave after another from the story levels of a matching
// stage, each a little faster, gold for every cleared wave, and no win.
class EndlessWaveController final : public LevelController {
public:
    static constexpr float kNextWaveWait = 2.f;

    int diff = 1;  // the endless wave counter; each new wave raises it first
    int group = 0; // 0..9
    int lastGroup = -1;
    int numberLevelPerGroup = 4;
    std::vector<WaveData> listWaveData; // not yet drawn for the current group
    WaveData result;
    WaveData waveClone;

    void Init(ScenePlayController& scene) override;
    std::vector<std::string> GetStoneNextEnemy() override;
    void NextWave() override;

    void IncreaseLevel();
    void GetListLevel();
    int GetLevel() const { return diff; }

    // Gold for clearing a wave: 10 x wave + 10 up to wave 9, 100 up to 49, then 50.
    static int GetRewardLevel(int wave);
    // The speed bonus of the wave after counter value diff: 1 + 0.05 diff, at most 3.
    static float SpeedBonus(int diff);
    static int GroupOf(int diff, int levelsPerGroup);

private:
    void FillPool();
    engine::Routine NextWaveRoutine();
};
