#pragma once

#include "engine/core/Listening.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/BattleEnums.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/ui/AbsExtraScreenController.h"

class SelectLevelViewer;
struct StarReward;

// The level map (extra panel SELECT_LEVEL): one zone of ten levels at a time for the chosen
// difficulty, paging over the zones, the difficulty buttons opened by normal-mode progress,
// the level popup of an unlocked level and the zone's three star chests. It writes only the
// chosen difficulty and the star chests' claims.
class SelectLevelManager final : public AbsExtraScreenController {
public:
    engine::Ref<SelectLevelViewer> selectLevelViewer;
    int maxZone = GameConst::MAX_ZONE;
    bool isTop = false;
    // Kept in step by the level popup and the star-reward popup.
    bool isOpenPanelLevel = false;
    bool isOpenPanelStarReward = false;

    void InitFirst() override;
    void Init() override;

    void OnChangeLevelDifficult(LEVEL_DIFFICULT difficult);
    bool CheckCanChangeMode(LEVEL_DIFFICULT difficult) const;
    void OnSelectNextZone();
    void OnSelectPreviousZone();
    void OnClickLevel(int idButton, bool stateLevel);
    void OnClickStar(int index);
    // Stars won in the zone's counted levels at the chosen difficulty.
    int GetNumberStar() const;
    void ShowLevelDetail();
    void SetStateEffect();
    void SetStateGoEffect();
    void SetStateButtonNext();
    void SetStateButtonPrevious();
    int Zone() const { return zone; }

    // Pays chest `index` of the shown zone and difficulty and marks it claimed, as one save:
    // false (nothing changed) when it is claimed already or the zone lacks the stars.
    bool ClaimStarReward(int index, const StarReward& record);
    bool IsClaimed(int index) const;

    void OnOpenExtraPanel(int index, bool isHighPreority, bool isParallel);
    void OnExtraScreenClose();

private:
    void ShowZone();

    int zone = 0;
    engine::Listening listening_;
};
