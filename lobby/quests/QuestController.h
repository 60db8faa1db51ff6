#pragma once

#include "engine/core/Ref.h"
#include "foundation/core/ui/AbsExtraScreenController.h"

class QuestViewer;

// The achievements (extra panel QUEST): one row per lifetime goal with its ladder of tiers. A
// tier reached is claimed once: its reward and the claim are saved together, and a claim the
// data does not allow (the tier not reached, no tier left) is refused whatever the row shows.
class QuestController final : public AbsExtraScreenController {
public:
    engine::Ref<QuestViewer> questView;

    void InitFirst() override;
    void Init() override;
    void Refresh() override;
    void SetUpJob();
    void ClaimJobReward(int row, int idQuest);

private:
    void SetUpRow(int row);
    void SetUpFx(int row, int amount);
};
