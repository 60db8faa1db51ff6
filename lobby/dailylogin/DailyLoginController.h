#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/core/ui/AbsExtraScreenController.h"
#include "foundation/data/DailyLogin.h"

#include <vector>

class DailyLoginViewer;

// The login calendar (extra panel DAILY_LOGIN): a cycle of reward days, one claimed a day; past
// the last day a new round starts from the first, its day numbers counting on. A claim grants
// the day, moves the calendar on and marks today claimed in one save, flies the reward in,
// reminds the player in 24 h of the next day, and opens the popup that offers the double.
class DailyLoginController final : public AbsExtraScreenController {
public:
    engine::Ref<DailyLoginViewer> dailyLoginViewer;
    std::vector<DailyLogin> lsDailyLoginData;
    int indexDayRewarded = 0;
    int numberRoundLogin = 0;

    void InitFirst() override;
    void Init() override;
    // Claims today's day; refused once today is claimed, whatever the panel shows.
    void OnClaimReward();
    void OnClickClose();

private:
    void SetUpGift();
    engine::Routine DelayShowX2Reward(DailyLogin day, int stoneId);
};
