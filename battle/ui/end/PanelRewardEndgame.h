#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/BattleEnums.h"
#include "foundation/data/Stone.h"

#include <map>
#include <vector>

namespace engine::ui {
class Button;
}
struct LevelConfig;

// The stone-card pick after the first clear of the player's highest level: a deck of 15
// face-down cards with rarity guarantees, three turns, then the victory panel credits them.
class PanelRewardEndgame final : public engine::Component {
public:
    const LevelConfig* level = nullptr;
    LEVEL_DIFFICULT difficult = LEVEL_DIFFICULT::NORMAL;
    bool isFirstWin = false;
    int numberCoinCollect = 0;
    std::map<int, int> dictStoneCollect;
    engine::Ref<engine::ui::Button> buttonClaim;
    // The picked stones, merged by stone.
    std::vector<StoneDropDetail> listStoneDrop;

    // The battle result, handed on to the victory panel.
    void Init(const LevelConfig* levelConfig, LEVEL_DIFFICULT diff, bool firstWin, int coinCollect,
              std::map<int, int> stoneCollect);
    // Hands the picks to the victory panel, which credits them; once.
    void OnClickClaim();

    void start() override;

private:
    bool claimed_ = false;
};
