/*
 * Sets up the bar's counters on the shared game database and passes reward lookups and reward
 * lines on to shared helpers.
 */
#include "lobby/widgets/UpperPanelController.h"

#include "engine/core/Object.h"
#include "foundation/core/ui/RewardFlyIn.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/core/ui/counters/SimpleDataUIShow.h"
#include "foundation/data/GameDatabase.h"

void UpperPanelController::Init() {
    for (const auto& counter : listUIShow) {
        // An empty reference in the list is skipped, so one missing counter does not stop the
        // others from being set up.
        if (SimpleDataUIShow* c = counter.get()) c->Init(GameDatabase::Instance());
    }
}

engine::Transform* UpperPanelController::GetRewardTransf(REWARD reward) {
    return RewardFlyIn::TargetOf(reward, transCoin, transGem, transFuel);
}

void RewardShower::InitState(const std::string& icon, const std::string& amount) {
    ScreenParts::ShowSprite(imgIcon, icon);
    ScreenParts::SetText(txtAmount, amount);
}
