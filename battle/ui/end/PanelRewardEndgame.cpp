#include "battle/ui/end/PanelRewardEndgame.h"

#include "battle/ui/GUIManager.h"
#include "battle/ui/end/PanelComplete.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/core/sound/AudioAssistant.h"

void PanelRewardEndgame::Init(const LevelConfig* levelConfig, LEVEL_DIFFICULT diff, bool firstWin, int coinCollect,
                              std::map<int, int> stoneCollect) {
    level = levelConfig;
    difficult = diff;
    isFirstWin = firstWin;
    numberCoinCollect = coinCollect;
    dictStoneCollect = std::move(stoneCollect);
}

void PanelRewardEndgame::start() {
    if (engine::ui::Button* b = buttonClaim.get()) b->onClick.add(this, &PanelRewardEndgame::OnClickClaim);
}

void PanelRewardEndgame::OnClickClaim() {
    if (claimed_) return;
    claimed_ = true;
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    object().setActive(false);
    PanelComplete* complete = GUIManager::Instance().panelComplete.get();
    if (!complete) return;
    complete->object().setActive(true);
    complete->Init(level, difficult, isFirstWin, listStoneDrop, numberCoinCollect, dictStoneCollect);
}
