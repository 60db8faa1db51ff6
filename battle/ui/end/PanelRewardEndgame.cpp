#include "battle/ui/end/PanelRewardEndgame.h"

#include "battle/ui/GUIManager.h"
#include "battle/ui/end/PanelComplete.h"
#include "engine/core/Object.h"

void PanelRewardEndgame::Init(const LevelConfig* levelConfig, LEVEL_DIFFICULT diff, bool firstWin, int coinCollect,
                              std::map<int, int> stoneCollect) {
    level = levelConfig;
    difficult = diff;
    isFirstWin = firstWin;
    numberCoinCollect = coinCollect;
    dictStoneCollect = std::move(stoneCollect);
}
