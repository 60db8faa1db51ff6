#pragma once

#include "engine/core/Listening.h"
#include "engine/core/Ref.h"
#include "foundation/core/enums/ProfileEnums.h"
#include "foundation/core/ui/AbsExtraScreenController.h"

class DailyQuestElement;
class DailyQuestPanelReset;
class DailyQuestViewer;

// The daily quests (extra panel DAILY_QUEST): the day's quests with their progress, each claimed
// once for its reward, an unfinished one re-rolled for gems, and once five are claimed the
// clear-all reward, chest 6, opened once a day. Claims are refused by the data, not only hidden:
// a quest claimed or not done, a second clear-all or one before five claims. A new day draws
// the quests again (DailyQuestDay).
class DailyQuestController final : public AbsExtraScreenController {
public:
    engine::Ref<DailyQuestViewer> dailyQuestView;
    engine::Ref<DailyQuestPanelReset> panelReset;

    void InitFirst() override;
    void Init() override;
    void Refresh() override;
    void SetUpQuest();
    void ClaimQuest(int index);
    void ClaimQuestAll();
    // Whether a new quest was drawn for the row.
    bool ResetQuest(int index);
    void ShowResetPanel(DailyQuestElement& row);
    void OnNewDay();
    int GetProgresstClearAll() const;

private:
    void SetUpFx(int row, REWARD kind, int amount);
    engine::Listening listening_;
};
