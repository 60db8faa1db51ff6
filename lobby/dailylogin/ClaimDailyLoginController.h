#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/data/DailyLogin.h"
#include "foundation/services/IAdsReward.h"

class ClaimDailyLoginViewer;

// The popup after a login claim: the reward just granted, and its double for a video. A stone
// day's stone is drawn and granted by the claim itself (DailyLoginController), so closing the
// popup early loses nothing; the popup shows that stone and doubles the same one.
class ClaimDailyLoginController final : public engine::Component {
public:
    DailyLogin dailyLogin;
    // The stone granted on a stone day, -1 on the others.
    int stoneReward = -1;
    engine::Ref<ClaimDailyLoginViewer> claimViewer;

    void InitFirst();
    void Init(const DailyLogin& day, int stoneId);
    void OnClickX2Amount();
    void OnClickClose();
    // Only a finished video doubles, once per claim.
    void HandleShowResult(ShowResult result);

    bool doubled() const { return doubled_; }

private:
    bool doubled_ = false;
};
